/*
 * Moves the picture between the canvas and the settings store, and skips the write when nothing
 * has changed. A Load that finds a mask and each write leave a snapshot in stored_, and Changed
 * compares the canvas with it. Save, SaveNow and SaveOnLeaving all lead to WriteCanvas: Save waits
 * for the end of the frame, the other two write at once, and only SaveNow also commits and reports
 * a refusal. The saves store the stickers even when there is no mask image to store a picture for.
 */
#include "artwork/SaveLoad.h"

#include <string_view>

#include "artwork/ArtworkStore.h"
#include "artwork/StickerContainers.h"
#include "canvas/PaintManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"

using artwork::StickerContainers;
using engine::Log;

void SaveLoad::OnCreate() {
    instance = this;
    engine_ = &engine::Engine::Current();
    // The handle is kept because the callback holds this and has to be removed before the
    // component goes.
    saveStateHandle_ = engine_->onSaveState.Add([this] { SaveOnLeaving(); });
}

void SaveLoad::OnStart() {
    tintwell = gravlin_Tintwell::PaintManager::tintwell;
    if (!tintwell) gravlin_Tintwell::LogNoTintwell(gameObject());
}

void SaveLoad::OnDestroy() {
    if (engine_) engine_->onSaveState.Remove(saveStateHandle_);
    engine_ = nullptr;
}

bool SaveLoad::HasMask() const {
    return tintwell && tintwell->maskTex;
}

std::optional<std::string> SaveLoad::ArtworkKey() const {
    if (!HasMask()) return std::nullopt;
    if (artworkKey) return artworkKey(*tintwell->maskTex);
    return tintwell->maskTex->Name();
}

// Needs a canvas; the callers test tintwell first.
SaveLoad::CanvasState SaveLoad::State() const {
    const auto& pixels = tintwell->pixels;
    return {std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size())),
            tintwell->undoPixels.size()};
}

void SaveLoad::Load() {
    if (!tintwell) return;
    if (!HasMask()) {
        Log::Info("Mask Tex Not FOUND!");
        return;
    }
    const std::optional<std::string> key = ArtworkKey();
    // Without a key the text is empty, which is then handled like a page with nothing stored.
    texBase = key ? engine::Prefs::GetString(*key) : std::string();
    const std::string& maskName = tintwell->maskTex->Name();
    if (texBase.empty()) {
        Log::Info("Mask Tex : " + maskName + " Not Found Load Data!");
    } else if (auto image = artwork::ImageFromText(texBase, maskName + " artwork")) {
        // An image of another size is scaled to the page by the canvas.
        tintwell->SetCanvasImage(std::move(image));
    } else {
        Log::Warning("Stored artwork " + *key +
                     " is not a readable image; the page opens fresh and the stored text is kept");
    }
    // Taken after the image is set, so it describes the picture as scaled to the page; a page
    // whose text did not decode gets the snapshot of its fresh canvas.
    stored_ = State();
    StickerContainers::LoadAll();
}

bool SaveLoad::Changed() const {
    return tintwell && (!stored_ || !(*stored_ == State()));
}

void SaveLoad::Save() {
    if (!tintwell) return;
    StartRoutine(SaveTex());
    StickerContainers::SaveAll();
    if (showMessage) showMessage("SAVED TEXTURE");
}

engine::Routine SaveLoad::SaveTex() {
    if (!HasMask()) {
        Log::Info("Mask Tex Not FOUND!");
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    WriteCanvas();
}

void SaveLoad::WriteCanvas() {
    if (!HasMask() || !Changed()) return;
    // Without a key the snapshot stays as it was, so the canvas still counts as changed.
    if (const std::optional<std::string> key = ArtworkKey()) {
        artwork::StoreImageText(*key, tintwell->GetCanvasAsTexture());
        stored_ = State();
    }
}

bool SaveLoad::SaveNow() {
    if (!tintwell) return true;
    StickerContainers::SaveAll();
    if (!HasMask()) {
        Log::Info("Mask Tex Not FOUND!");
        return true;
    }
    // WriteCanvas moves stored_ forward before the commit is known to have worked.
    const std::optional<CanvasState> before = stored_;
    WriteCanvas();
    engine::SettingsStore& store = engine::Prefs::Current();
    if (store.Save()) return true;
    // Only the picture counts: other settings that wait do not keep the child here.
    const std::optional<std::string> key = ArtworkKey();
    if (!key || !store.HasPendingWrite(*key)) return true;
    // Back to the old snapshot, or the next WriteCanvas would find no change and skip the picture.
    stored_ = before;  // still to be saved
    return false;
}

void SaveLoad::DiscardUnsaved() {
    if (const std::optional<std::string> key = ArtworkKey())
        engine::Prefs::Current().DiscardPending(*key);
}

// The save of SaveOnExit, at once and without the toast: there may be no next
// frame.
void SaveLoad::SaveOnLeaving() {
    if (!tintwell) return;
    StickerContainers::SaveAll();
    if (!HasMask()) {
        Log::Info("Mask Tex Not FOUND!");
        return;
    }
    WriteCanvas();
}
