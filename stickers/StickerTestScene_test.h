#pragma once

// Shared by the sticker tests: a 1280 x 800 screen with a canvas, a text
// and a picture layer over the whole screen (one unit a pixel, the middle at
// the origin), 24 pictures, and an in-memory store holding page "page3".

#include <memory>
#include <optional>
#include <string>

#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene_test.h"
#include "stickers/ImageManager.h"
#include "stickers/TextManager.h"

namespace stickers::testing {

inline std::optional<std::string> PageKey() {
    return std::string("page3");
}

class StickerTestScene : public engine::testing::UiTestScene {
protected:
    StickerTestScene() {
        engine::Prefs::SetCurrent(store.get());
        stickers::StickerManager::artworkKey = &PageKey;
        engine::SceneObject& canvasHolder = engine::Engine::CreateObject("Drawing Canvas");
        tintwell = &gravlin_Tintwell::AddCanvasComponents(canvasHolder);
        engine::Engine::CreateObject("PaintManager")
            .AddComponent<gravlin_Tintwell::PaintManager>()
            .tintwellReference = tintwell;
        gravlin_Tintwell::PaintManager::tintwell = tintwell;
        texts = &Layer("Text Layer").AddComponent<stickers::TextManager>();
        images = &Layer("Image Layer").AddComponent<stickers::ImageManager>();
        for (int i = 0; i < 24; ++i)
            images->sprites.push_back(
                engine::Texture2D::Create(8, 8, "sticker" + std::to_string(i)));
        Frame();
    }
    ~StickerTestScene() override {
        stickers::StickerManager::artworkKey = nullptr;
        gravlin_Tintwell::PaintManager::tintwell = nullptr;
        engine::Prefs::SetCurrent(nullptr);
    }
    engine::SceneObject& Layer(const char* name) {
        // Over the whole screen, its pivot in the middle.
        engine::SceneObject& layer = Rectangle(name, nullptr, 0, 0, kWidth, kHeight);
        auto& r = engine::RectTransform::Of(layer);
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {kWidth / 2.0f, kHeight / 2.0f};
        return layer;
    }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
    gravlin_Tintwell::Tintwell* tintwell = nullptr;
    stickers::TextManager* texts = nullptr;
    stickers::ImageManager* images = nullptr;
};

}  // namespace stickers::testing
