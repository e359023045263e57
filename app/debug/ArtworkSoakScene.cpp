/*
 * Builds two variants of one scene that differ only in the save interval given to the driver
 * component. At start the driver takes the canvas and the store from static members, loads the
 * stored artwork and seeds its random generator from the hash of the result. Each frame it then
 * paints one dab, and either prints the new hash or, every few frames, asks for a save. The hash
 * of a requested save waits in saving_ until an end-of-frame check finds the settings store has
 * nothing left to write; only then is it reported and the next save allowed.
 */
#include "app/debug/ArtworkSoakScene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/shared/SharedUi.h"
#include "artwork/SaveLoad.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace app {
namespace {

constexpr int kPageW = 512, kPageH = 384;

// A thick black frame with a cross inside, on a transparent sheet.
engine::TextureHandle SoakOutline() {
    std::vector<engine::Color32> pixels(size_t(kPageW) * kPageH, engine::Color32{0, 0, 0, 0});
    // The frame is 6 px wide: columns 0..5 and 506..511, rows 0..5 and 378..383. The cross bars
    // are 5 px wide, since a distance below 3 from 256 gives columns 254..258, and from 192 gives
    // rows 190..194.
    for (int y = 0; y < kPageH; ++y)
        for (int x = 0; x < kPageW; ++x)
            if (x < 6 || y < 6 || x >= kPageW - 6 || y >= kPageH - 6 ||
                std::abs(x - kPageW / 2) < 3 || std::abs(y - kPageH / 2) < 3)
                pixels[size_t(y) * kPageW + size_t(x)] = {0, 0, 0, 255};
    auto texture = engine::Texture2D::Create(kPageW, kPageH, "soak_page");
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

std::string HashText(const std::vector<uint8_t>& pixels) {
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
    // Sixteen zero-padded digits and the terminator. The fixed length matters: OnStart cuts the
    // text at its eighth digit.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void Say(const std::string& word, const std::string& hash) {
    std::printf("%s %s\n", word.c_str(), hash.c_str());
    // Output to a pipe is buffered in blocks, so without the flush a killed process would lose
    // lines it had already printed.
    std::fflush(stdout);
}

class ArtworkSoakDriver final : public engine::ComponentOf<ArtworkSoakDriver> {
public:
    int saveEvery = 0;  // 0: never

protected:
    void OnStart() override {
        canvas_ = gravlin_Tintwell::PaintManager::tintwell;
        saveLoad_ = SaveLoad::instance;
        // Returning here leaves engine_ null, which tells OnDestroy that no listeners were added.
        if (!canvas_ || !saveLoad_) return;
        saveLoad_->Load();
        const std::string loaded = HashText(canvas_->pixels);
        Say("loaded", loaded);
        // The last 8 of the 16 hex digits are the hash's low 32 bits, so they fit the seed:
        // "0123456789abcdef" gives 0x89abcdef. A different loaded picture normally starts a
        // different run of dabs.
        random_.seed(uint32_t(std::stoull(loaded.substr(8), nullptr, 16)));
        engine_ = &engine::Engine::Current();
        // Added after the runner's listeners, so these run once the store has
        // committed the frame, or made the state durable.
        endOfFrame_ = engine_->onEndOfFrame.Add([this] { ReportCommit(); });
        stateSaved_ = engine_->onStateSaved.Add([this] { Say("kept", HashText(canvas_->pixels)); });
    }

    void OnUpdate() override {
        if (!canvas_ || !saveLoad_) return;
        // Both ends of these ranges are included, hence the -1: every dab's centre lies on the
        // page, though its edge may reach past it.
        std::uniform_int_distribution<int> x(0, kPageW - 1), y(0, kPageH - 1), channel(0, 255),
            size(4, 40);
        canvas_->SetBrushSize(size(random_));
        canvas_->SetPaintColor(
            {uint8_t(channel(random_)), uint8_t(channel(random_)), uint8_t(channel(random_)), 255});
        canvas_->DrawCircle(x(random_), y(random_));
        canvas_->UpdateTexture();
        ++frame_;
        // Zero has to be handled before the remainder below, which would otherwise divide by zero.
        // With an interval of 4, saves are asked for at frames 4, 8, 12; if the save from frame 4
        // is still unreported at frame 8, that turn is skipped and frame 12 tries again, because
        // saving_ holds a single hash.
        if (saveEvery == 0) {
            Say("painted", HashText(canvas_->pixels));
        } else if (frame_ % saveEvery == 0 && saving_.empty()) {
            saving_ = HashText(canvas_->pixels);
            // Printed before Save() is called, so a process killed during the save has already
            // named the picture it was storing.
            Say("saving", saving_);
            saveLoad_->Save();
        }
    }

    void OnDestroy() override {
        if (!engine_) return;
        // Both listeners capture this, so they must not outlive the component.
        engine_->onEndOfFrame.Remove(endOfFrame_);
        engine_->onStateSaved.Remove(stateSaved_);
    }

private:
    void ReportCommit() {
        const engine::SettingsStore& store = engine::Prefs::Current();
        // An empty saving_ means no save is waiting. Otherwise the report is put off to a later
        // frame for as long as the store has writes of either kind outstanding.
        if (saving_.empty() || store.HasLaterWrites() || store.HasPendingWrites()) return;
        Say("saved", saving_);
        saving_.clear();
    }

    engine::Ref<gravlin_Tintwell::Tintwell> canvas_;
    engine::Ref<SaveLoad> saveLoad_;
    engine::Engine* engine_ = nullptr;
    engine::Event<>::Handle endOfFrame_ = 0, stateSaved_ = 0;
    std::mt19937 random_;
    int frame_ = 0;
    std::string saving_;
};

void BuildArtworkScene(engine::Scene& scene, int saveEvery) {
    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = {0.5f, 0.5f, 0.5f,
                                                                                   1};
    scene.CreateObject("EventSystem");

    engine::SceneObject& canvasObject = scene.CreateObject("Drawing Canvas");
    auto& canvas = gravlin_Tintwell::AddCanvasComponents(canvasObject);
    canvas.useMaskImage = true;
    canvas.maskTex = SoakOutline();
    // The driver reaches the canvas through PaintManager, not through a reference of its own, so
    // the scene needs this object as well as the canvas.
    scene.CreateObject("PaintManager")
        .AddComponent<gravlin_Tintwell::PaintManager>()
        .tintwellReference = &canvas;
    scene.CreateObject("SaveLoad").AddComponent<SaveLoad>();
    scene.CreateObject("Artwork Soak").AddComponent<ArtworkSoakDriver>().saveEvery = saveEvery;
    AddToastLayer(scene);  // for "SAVED TEXTURE"
}

}  // namespace

void BuildArtworkSoak(engine::Scene& scene) {
    BuildArtworkScene(scene, 4);
}

void BuildArtworkPaint(engine::Scene& scene) {
    BuildArtworkScene(scene, 0);
}

}  // namespace app
