/*
 * Stores a picture of the canvas under one key, at start if none is stored or whenever Clean asks,
 * and Clear puts it back. Without a readable picture Clear uses the canvas's own clearing.
 */
#include "artwork/CleanCanvas.h"

#include <string>

#include "artwork/ArtworkStore.h"
#include "artwork/StickerContainers.h"
#include "canvas/PaintManager.h"
#include "engine/core/Log.h"

using engine::Log;

void CleanCanvas::OnStart() {
    tintwell = gravlin_Tintwell::PaintManager::tintwell;
    if (artwork::StoredText(artwork::kCleanCanvasKey).empty()) StartRoutine(Save());
}

void CleanCanvas::Clean() {
    StartRoutine(Save());
}

engine::Routine CleanCanvas::Save() {
    if (!tintwell || !tintwell->maskTex) {
        Log::Info("not detec");
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    // Checked again because the canvas may have gone while the routine waited for the end of the
    // frame.
    if (tintwell) artwork::StoreImageText(artwork::kCleanCanvasKey, tintwell->GetCanvasAsTexture());
}

void CleanCanvas::Clear() {
    if (tintwell) {
        const std::string blank =
            tintwell->maskTex ? artwork::StoredText(artwork::kCleanCanvasKey) : std::string();
        engine::TextureHandle image;
        if (!blank.empty()) {
            image = artwork::ImageFromText(blank, std::string(artwork::kCleanCanvasKey));
            if (!image)
                Log::Warning(
                    "The stored blank canvas is not a readable image; clearing the canvas "
                    "instead");
        }
        if (image) {
            tintwell->SetCanvasImage(std::move(image));
        } else {
            tintwell->ClearImage();
        }
    }
    // Outside the canvas check, so stickers are removed even when there is no canvas.
    artwork::StickerContainers::DeleteAll();
}
