#pragma once

// For the artwork tests: the painting scene's canvas with an outline as mask
// image, PaintManager, SaveLoad and CleanCanvas on a real settings store, and
// sticker containers that write what they are asked into a journal.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "artwork/CleanCanvas.h"
#include "artwork/SaveLoad.h"
#include "artwork/StickerContainers.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Camera.h"
#include "testsupport/TempDir.h"

namespace artwork::testing {

using gravlin_Tintwell::Tintwell;

// A 2-pixel black frame on a transparent sheet.
inline engine::TextureHandle Outline(std::string name, int w = 48, int h = 32) {
    std::vector<engine::Color32> pixels(size_t(w) * size_t(h), engine::Color32{0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
                pixels[size_t(y) * size_t(w) + size_t(x)] = {0, 0, 0, 255};
    auto texture = engine::Texture2D::Create(w, h, std::move(name));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

class JournalStickers final : public StickerContainer {
public:
    JournalStickers(std::vector<std::string>* journal, std::string kind)
        : journal_(journal), kind_(std::move(kind)) {}
    void Save() override { journal_->push_back(kind_ + " save"); }
    void Load() override { journal_->push_back(kind_ + " load"); }
    void Delete() override { journal_->push_back(kind_ + " delete"); }

private:
    std::vector<std::string>* journal_;
    std::string kind_;
};

// One painting scene on its own engine; the first frame has run when built.
class PaintingScene {
public:
    struct Options {
        engine::TextureHandle mask;  // nullptr: a canvas without mask image
        bool withCanvas = true;
    };

    explicit PaintingScene(Options options) {
        // The store's part of the frame, as the app's runner does it.
        engine.onEndOfFrame.Add([] { engine::Prefs::Current().EndFrame(); });
        engine.onStateSaved.Add([] { engine::Prefs::Save(); });
        engine.SetWindowSize(64, 40);
        engine::Camera::MakeMain(engine::Engine::CreateObject("Main Camera"));
        engine::Engine::CreateObject("EventSystem");
        if (options.withCanvas) {
            engine::SceneObject& object = engine::Engine::CreateObject("Drawing Canvas");
            object.SetActive(false);
            canvas = &gravlin_Tintwell::AddCanvasComponents(object);
            canvas->useMaskImage = options.mask != nullptr;
            canvas->maskTex = options.mask;
            object.SetActive(true);
        }
        engine::SceneObject& manager = engine::Engine::CreateObject("PaintManager");
        manager.SetActive(false);
        manager.AddComponent<gravlin_Tintwell::PaintManager>().tintwellReference = canvas;
        manager.SetActive(true);
        saveLoad = &engine::Engine::CreateObject("SaveLoad").AddComponent<SaveLoad>();
        clean = &engine::Engine::CreateObject("CleanCanvas").AddComponent<CleanCanvas>();
        Frame();
    }

    void Frame(const std::vector<engine::InputEvent>& events = {}) {
        engine.BeginFrame(1.0 / 60, events);
        engine.EndFrame();
    }

    // A frame, then more until the images being encoded are made and committed.
    void FramesUntilCommitted() {
        Frame();
        for (int frame = 0; frame < 5000 && engine::Prefs::Current().HasLaterWrites(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        EXPECT_FALSE(engine::Prefs::Current().HasLaterWrites());
    }

    std::vector<uint8_t> Pixels() const { return canvas->pixels; }

    // Fills the whole artwork with one colour, as a fill over everything would.
    void PaintAll(engine::Color32 color) {
        for (size_t i = 0; i < canvas->pixels.size(); i += 4) {
            canvas->pixels[i] = color.r;
            canvas->pixels[i + 1] = color.g;
            canvas->pixels[i + 2] = color.b;
            canvas->pixels[i + 3] = color.a;
        }
        canvas->UpdateTexture();
    }

    engine::Engine engine;
    Tintwell* canvas = nullptr;
    SaveLoad* saveLoad = nullptr;
    CleanCanvas* clean = nullptr;
};

// A settings file in a temporary folder as the current store; the hooks and
// sticker places are reset afterwards.
class ArtworkTest : public ::testing::Test {
protected:
    ArtworkTest() { engine::Prefs::SetCurrent(store.get()); }
    ~ArtworkTest() override {
        engine::Prefs::SetCurrent(nullptr);
        SaveLoad::artworkKey = nullptr;
        SaveLoad::showMessage = nullptr;
        StickerContainers::All().clear();
    }

    std::unique_ptr<engine::SettingsStore> OpenStore() {
        return engine::SettingsStore::Open(temp / engine::kSettingsFileName);
    }
    // Closes the store and opens its file again, as the app's next start does.
    void ReopenStore() {
        engine::Prefs::SetCurrent(nullptr);
        store.reset();
        store = OpenStore();
        engine::Prefs::SetCurrent(store.get());
    }
    // Another connection to the same file: it sees only what was committed.
    std::string Committed(std::string_view key) { return OpenStore()->GetString(key); }

    void UseStickers() {
        StickerContainers::Add(&textStickers);
        StickerContainers::Add(&imageStickers);
    }

    testsupport::TempDir temp;
    std::unique_ptr<engine::SettingsStore> store = OpenStore();
    std::vector<std::string> journal;
    JournalStickers textStickers{&journal, "text"}, imageStickers{&journal, "image"};
};

}  // namespace artwork::testing
