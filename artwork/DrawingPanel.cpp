/*
 * Fills the drawing menu with one thumbnail per slot and opens the painting scene for the slot
 * that is clicked. OnCreate reads the stored texts, Load copies the template for each slot and
 * starts the decodes, and OnUpdate collects results until a slot has what it asked for;
 * FinishDecoding does the same but waits. A slot's artwork and stickers decode separately and are
 * put together only when both are in, so the thumbnail changes to the finished picture in one
 * step.
 */
#include "artwork/DrawingPanel.h"

#include "artwork/ArtworkKey.h"
#include "artwork/ArtworkStore.h"
#include "artwork/PaintingSceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"

void DrawingPanel::OnCreate() {
    const std::string stem = texture ? texture->Name() : std::string();
    // A negative maxDrawing would turn into a huge size_t, so it counts as zero.
    texBase.assign(size_t(std::max(0, maxDrawing)), std::string());
    stickerPictures.assign(texBase.size(), std::string());
    for (int s = 0; s < maxDrawing; ++s) {
        const std::string key = artwork::ArtworkKey(Option::Drawing, stem, s);
        texBase[size_t(s)] = engine::Prefs::GetString(key);
        stickerPictures[size_t(s)] = engine::Prefs::GetString(artwork::StickerPictureKey(key));
    }
}

void DrawingPanel::OnStart() {
    if (loadDelay > 0)
        Invoke([this] { Load(); }, loadDelay);
    else
        Load();
}

namespace {

// The component of `copy` at the place `part` has in `original` (a template
// and a copy of it), or nullptr.
template <typename T>
T* Counterpart(const engine::SceneObject& original, const T* part,
               const engine::SceneObject& copy) {
    if (!part) return nullptr;
    const auto inOriginal = original.GetComponentsInChildren<T>(true);
    const auto inCopy = copy.GetComponentsInChildren<T>(true);
    // Both lists come from the same search, inactive children included, so equal positions mean
    // the same part as long as the copy still has the template's structure.
    for (size_t i = 0; i < inOriginal.size() && i < inCopy.size(); ++i)
        if (inOriginal[i] == part) return inCopy[i];
    return nullptr;
}

}  // namespace

// The picture of `thumbnail` (the template or a copy of it): slotPicture's
// place in the template, else the first image.
engine::Image* DrawingPanel::PictureIn(const engine::SceneObject& thumbnail) const {
    if (slotThumbnail)
        if (auto* picture = Counterpart(*slotThumbnail, slotPicture.get(), thumbnail))
            return picture;
    return thumbnail.GetComponentInChildren<engine::Image>(true);
}

void DrawingPanel::Load() {
    if (!slotThumbnail || !thumbnailParent) return;
    engine::Image* picture = PictureIn(*slotThumbnail);
    const int width = texture ? texture->Width() : 0, height = texture ? texture->Height() : 0;
    slots_.reserve(slots_.size() + texBase.size());  // a running decode must not be copied
    // A slot stored as the empty canvas was only visited: it keeps its pencil.
    const std::string blank = artwork::StoredText(artwork::kCleanCanvasKey);
    for (int s = 0; s < int(texBase.size()); ++s) {
        // Set on the template before copying, so the new thumbnail starts with the blank sheet.
        if (picture) picture->texture = texture;
        engine::SceneObject& made =
            engine::Engine::Instantiate(*slotThumbnail, thumbnailParent.get());
        engine::WithId(made, "menu.slot." + std::to_string(s));
        if (auto* button = made.GetComponentInChildren<engine::Button>(true))
            button->onClick.Add([panel = engine::Ref<DrawingPanel>(this), s] {
                if (panel) panel->SetDrawing(s);
            });
        const bool painted = !texBase[size_t(s)].empty() && texBase[size_t(s)] != blank;
        const std::string& stickers =
            size_t(s) < stickerPictures.size() ? stickerPictures[size_t(s)] : std::string();
        // Slots with nothing to decode get no entry, so positions in slots_ are not slot numbers:
        // with only slots 0 and 3 stored, slots_ gains two entries numbered 0 and 3.
        if (!painted && stickers.empty()) continue;
        Slot& slot = slots_.emplace_back();
        slot.number = s;
        slot.picture = PictureIn(made);
        slot.mark = Counterpart(*slotThumbnail, emptyMark.get(), made);
        slot.artworkAsked = painted;
        slot.stickersAsked = !stickers.empty();
        if (painted) slot.decode.Start(texBase[size_t(s)], width, height);
        if (!stickers.empty())
            slot.stickers.Start(stickers, width, height, artwork::ThumbnailKind::Stickers);
    }
}

bool DrawingPanel::Decoding() const {
    for (const Slot& slot : slots_)
        if (slot.decode.Pending() || slot.stickers.Pending()) return true;
    return false;
}

void DrawingPanel::OnUpdate() {
    for (Slot& slot : slots_) {
        // The outer optional says the decode has finished. The inner one is empty when the text
        // was unreadable, and that is kept as an answer, so the slot does not go on waiting.
        if (auto done = slot.decode.TakeIfDone()) slot.artwork = std::move(*done);
        if (auto done = slot.stickers.TakeIfDone()) slot.stickerPicture = std::move(*done);
        ShowWhenDecoded(slot);
    }
}

void DrawingPanel::FinishDecoding() {
    for (Slot& slot : slots_) {
        // Waits only for what is still pending, so a result OnUpdate has already stored is not
        // overwritten.
        if (slot.decode.Pending()) slot.artwork = slot.decode.Wait();
        if (slot.stickers.Pending()) slot.stickerPicture = slot.stickers.Wait();
        ShowWhenDecoded(slot);
    }
}

void DrawingPanel::ShowWhenDecoded(Slot& slot) {
    if (!slot.artworkAsked && !slot.stickersAsked) return;
    if ((slot.artworkAsked && !slot.artwork) || (slot.stickersAsked && !slot.stickerPicture))
        return;
    const bool painted = slot.artworkAsked;
    // Cleared so that the slot is shown once; later calls return at the first check.
    slot.artworkAsked = slot.stickersAsked = false;
    std::optional<engine::RgbaImage> picture;
    if (painted) {
        picture = std::move(*slot.artwork);
    } else if (texture) {
        // Stickers on a sheet with no paint: over the blank sheet (or white).
        const int w = texture->Width(), h = texture->Height();
        picture = engine::RgbaImage{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)};
        // The sheet's bytes are used only when there are four per pixel, like the picture's;
        // otherwise the white fill stays.
        if (const auto sheet = texture->RawData(); sheet.size() == picture->pixels.size())
            picture->pixels.assign(sheet.begin(), sheet.end());
    }
    // An unreadable sticker picture is left out and the rest is still shown.
    if (picture && slot.stickerPicture && *slot.stickerPicture)
        artwork::DrawOver(picture->pixels, (*slot.stickerPicture)->pixels);
    slot.artwork.reset();
    slot.stickerPicture.reset();
    Show(slot, std::move(picture));
}

void DrawingPanel::Show(Slot& slot, std::optional<engine::RgbaImage> picture) {
    const std::string key = artwork::ArtworkKey(
        Option::Drawing, texture ? texture->Name() : std::string(), slot.number);
    if (!picture) {
        engine::Log::Warning(
            "The stored artwork \"" + key + "\" is not a readable picture; showing the blank sheet",
            &gameObject());
        return;
    }
    if (!slot.picture) return;
    auto made = engine::Texture2D::Create(picture->width, picture->height, key + " artwork");
    made->LoadRawTextureData(picture->pixels);
    made->Apply();
    slot.picture->texture = std::move(made);
    // Reached only with a readable picture: a slot whose artwork fails to decode keeps both its
    // blank sheet and its mark.
    if (slot.mark) slot.mark->gameObject().SetActive(false);
}

void DrawingPanel::SetDrawing(int indexs) {
    // LoadPaintingScene takes no argument, so the chosen number must be in place before the call.
    index = indexs;
    artwork::LoadPaintingScene();
}
