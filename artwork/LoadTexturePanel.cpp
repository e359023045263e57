/*
 * Combines a page's stored artwork and stickers into one thumbnail texture. Loadtex starts up to
 * two decodes at the outline's size, OnUpdate or FinishDecoding collects the results, and
 * ShowWhenDecoded holds back until each decode asked for has answered. Show then layers artwork,
 * outline and stickers.
 */
#include "artwork/LoadTexturePanel.h"

#include "artwork/ArtworkStore.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

void LoadTexturePanel::OnCreate() {
    if (!coloring) coloring = GetComponent<engine::Image>();
}

void LoadTexturePanel::Loadtex() {
    if (!coloring || !coloring->texture) return;
    key_ = coloring->texture->Name();
    const int width = coloring->texture->Width(), height = coloring->texture->Height();
    // Started before the early returns below, so stickers show even on a page without paint.
    const std::string stickers = artwork::StoredText(artwork::StickerPictureKey(key_));
    if (!stickers.empty()) {
        stickersAsked_ = true;
        stickers_.Start(stickers, width, height, artwork::ThumbnailKind::Stickers);
    }
    const std::string stored = artwork::StoredText(key_);
    const std::string blank = artwork::StoredText(artwork::kCleanCanvasKey);
    if (stored.empty() || blank.empty()) return;
    if (stored == blank) {
        engine::Prefs::SetString(key_, "");
        return;
    }
    artworkAsked_ = true;
    decode_.Start(stored, width, height);
}

void LoadTexturePanel::OnUpdate() {
    if (auto done = decode_.TakeIfDone()) artwork_ = std::move(*done);
    if (auto done = stickers_.TakeIfDone()) stickerPicture_ = std::move(*done);
    ShowWhenDecoded();
}

void LoadTexturePanel::FinishDecoding() {
    if (decode_.Pending()) artwork_ = decode_.Wait();
    if (stickers_.Pending()) stickerPicture_ = stickers_.Wait();
    ShowWhenDecoded();
}

void LoadTexturePanel::ShowWhenDecoded() {
    if (!artworkAsked_ && !stickersAsked_) return;
    // An empty outer optional means no answer yet; an unreadable picture is an answer and doesn't
    // hold up the other.
    if ((artworkAsked_ && !artwork_) || (stickersAsked_ && !stickerPicture_)) return;
    // Clearing the flags makes later frames return at the first check, so the result is shown
    // once.
    artworkAsked_ = stickersAsked_ = false;
    std::optional<engine::RgbaImage> picture;
    if (artwork_) {
        picture = std::move(*artwork_);
    } else if (coloring && coloring->texture) {
        // Stickers on a page with no paint: over the bare outline.
        const int w = coloring->texture->Width(), h = coloring->texture->Height();
        // All zero bytes are fully transparent, so only the outline and the stickers will show.
        picture = engine::RgbaImage{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
    }
    artwork_.reset();
    Show(std::move(picture));
}

void LoadTexturePanel::Show(std::optional<engine::RgbaImage> picture) {
    if (!picture) {
        engine::Log::Warning("The stored artwork \"" + key_ +
                                 "\" is not a readable picture; showing the bare outline",
                             &gameObject());
        if (!coloring || !coloring->texture || !stickerPicture_ || !*stickerPicture_) return;
        const int w = coloring->texture->Width(), h = coloring->texture->Height();
        picture = engine::RgbaImage{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
    }
    if (!panel || !coloring || !coloring->texture) return;
    // Both buffers have the same size because the decode was asked for the outline's width and
    // height. The order matters: stickers drawn first would lie under the lines.
    artwork::DrawOver(picture->pixels, coloring->texture->RawData());
    if (stickerPicture_ && *stickerPicture_)
        artwork::DrawOver(picture->pixels, (*stickerPicture_)->pixels);
    stickerPicture_.reset();
    auto texture = engine::Texture2D::Create(picture->width, picture->height, key_ + " artwork");
    texture->LoadRawTextureData(picture->pixels);
    texture->Apply();
    panel->texture = std::move(texture);
    // Revealed only now that its texture is set.
    panel->gameObject().SetActive(true);
    panel->SetEnabled(true);
}
