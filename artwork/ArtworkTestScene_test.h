#pragma once

// Shared by the artwork tests: the UI test scene with a settings store of its
// own in a temporary folder, the menu's choice reset, scene loads recorded
// instead of run, and helpers for pictures and stored artwork text.

#include <memory>
#include <string>
#include <vector>

#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/PaintingSceneLoader.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiTestScene_test.h"
#include "testsupport/TempDir.h"

namespace artwork_testing {

using engine::Color32;

class ArtworkScene : public engine::testing::UiTestScene {
protected:
    ArtworkScene() {
        store = engine::SettingsStore::Open(dir / engine::kSettingsFileName);
        engine::Prefs::SetCurrent(store.get());
        ColoringOption::option = Option::Coloring;
        ColoringOption::level = Level::Easy;
        ColoringOption::index = 0;
        DrawingPanel::index = 0;
        artwork::paintingSceneLoader = [this](int scene) { loads.push_back(scene); };
    }
    ~ArtworkScene() override {
        artwork::paintingSceneLoader = nullptr;
        engine::Prefs::SetCurrent(nullptr);
    }

    // A picture of one colour, row 0 at the bottom.
    static engine::RgbaImage Solid(int w, int h, Color32 c) {
        engine::RgbaImage image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = c.r;
            image.pixels[i + 1] = c.g;
            image.pixels[i + 2] = c.b;
            image.pixels[i + 3] = c.a;
        }
        return image;
    }
    static engine::TextureHandle Texture(const engine::RgbaImage& image, std::string name) {
        auto texture = engine::Texture2D::Create(image.width, image.height, std::move(name));
        texture->LoadRawTextureData(image.pixels);
        return texture;
    }
    // What a save stores: the Base64 text of the picture as a PNG.
    static std::string Stored(const engine::RgbaImage& image) {
        auto png = engine::EncodePng(image.pixels, image.width, image.height,
                                     engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
        return engine::EncodeBase64(*png);
    }
    static std::vector<uint8_t> PixelOf(const engine::Texture2D& t, int x, int y) {
        const Color32 c = t.GetPixel32(x, y);
        return {c.r, c.g, c.b, c.a};
    }

    testsupport::TempDir dir;
    std::unique_ptr<engine::SettingsStore> store;
    std::vector<int> loads;
};

}  // namespace artwork_testing
