#include "app/painting/StickerPanel.h"

#include "app/shared/SfxPlayer.h"
#include "app/sound/AppSounds.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "stickers/EditText.h"
#include "stickers/StickerHandles.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/StickerText.h"

namespace app {

using gravlin_Tintwell::DrawMode;

namespace {

bool IsStickerMode(DrawMode mode) {
    for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
        if (kind->OwnMode() == mode) return true;
    return false;
}

constexpr float kNoteSeconds = 3;

}  // namespace

void StickerPanel::VisitRefs(engine::RefVisitor& v) {
    v(canvas);
    v(modes);
    v(field);
    v(size);
    v(turn);
    v(topBar);
    v(palette);
    v(body);
    v(fullNote);
    v(previousTool_);
}

bool StickerPanel::StickersSelectable() const {
    return IsOpen() || (canvas && IsStickerMode(canvas->drawMode));
}

void StickerPanel::EnterMode(DrawMode mode) {
    if (!canvas || canvas->drawMode == mode) return;
    if (!IsStickerMode(canvas->drawMode)) {
        // The tool to give back on the confirm handle.
        previousMode_ = canvas->drawMode;
        const std::vector<engine::Toggle*> on =
            modes ? modes->ActiveToggles() : std::vector<engine::Toggle*>{};
        previousTool_ = on.empty() ? nullptr : on.front();
    }
    // The tool toggles go off, so that choosing one again leaves the sticker mode.
    if (modes) modes->SetAllTogglesOff();
    canvas->drawMode = mode;
}

void StickerPanel::GiveBackTool() {
    Close();
    if (canvas && !IsStickerMode(canvas->drawMode)) return;
    if (engine::Toggle* tool = previousTool_.get()) {
        tool->SetIsOn(true);  // its draw mode, and the stickers deselected
    } else if (canvas) {
        canvas->drawMode = previousMode_;
    }
    for (stickers::StickerManager* kind : stickers::StickerManager::Kinds()) kind->Allow();
}

void StickerPanel::OnChoice(stickers::StickerManager& kind, int index) {
    if (kind.ChoiceChangesSelected()) {
        if (stickers::Sticker* selected = kind.Selected()) {
            kind.ApplyChoice(*selected, index);
            return;
        }
    }
    if (kind.StickerCount() >= size_t(stickers::kMaxStickersPerLayer)) {
        // The page keeps what it can restore: the child is told, not surprised later.
        if (fullNote) fullNote->SetActive(true);
        noteSeconds_ = kNoteSeconds;
        return;
    }
    EnterMode(kind.OwnMode());
    stickers::Sticker& sticker = kind.AddSticker(index);
    PlaceInView(sticker);
    PlaySfxIfLoaded(kSoundSticker);
    Show(sticker);
    MakeWay(dynamic_cast<stickers::EditText*>(&sticker) != nullptr);
}

void StickerPanel::OnText(const std::string& value) {
    if (showing_) return;
    auto* text = dynamic_cast<stickers::EditText*>(Selected());
    if (!text) return;
    // An emptied field shows the placeholder again: a sticker never vanishes.
    const std::string clean = stickers::CleanStickerText(value);
    text->OnWriteText(clean.empty() ? std::string(kPlaceholder) : clean);
}

void StickerPanel::OnSize(float value) {
    if (stickers::Sticker* sticker = Selected()) sticker->Resize(value);
}

void StickerPanel::OnTurn(float value) {
    if (stickers::Sticker* sticker = Selected()) sticker->transform().localRotation = value;
}

void StickerPanel::OnPaintColor(engine::Color32 chosen) {
    if (stickers::Sticker* sticker = Selected())
        sticker->Recolour({chosen.r / 255.0f, chosen.g / 255.0f, chosen.b / 255.0f, 1});
}

void StickerPanel::OnSelected(stickers::Sticker& sticker) {
    for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
        for (stickers::Sticker* s : kind->AllStickers())
            if (s == &sticker) EnterMode(kind->OwnMode());
    Show(sticker);
}

// The sliders and the field show the sticker that was selected; a text that
// is still the placeholder shows an empty field, so the first key replaces it.
void StickerPanel::Show(stickers::Sticker& sticker) {
    showing_ = true;
    if (auto* text = dynamic_cast<stickers::EditText*>(&sticker); text && field)
        field->SetText(text->text->text == kPlaceholder ? std::string() : text->text->text);
    if (size) size->SetValueWithoutNotify(sticker.SizeValue());
    if (turn) turn->SetValueWithoutNotify(stickers::SliderAngle(sticker.transform().localRotation));
    showing_ = false;
}

// In the middle of the part of the picture the screen shows between the
// bars, zoomed or not.
void StickerPanel::PlaceInView(stickers::Sticker& sticker) const {
    engine::SceneObject* layer = sticker.gameObject().parent();
    if (!layer || !engine::Engine::HasCurrent()) return;
    const engine::Engine& e = engine::Engine::Current();
    auto [bottom, top] = stickers::BandBetween(palette.get(), topBar.get());
    if (makeWay_ == 0 && IsOpen() && dynamic_cast<stickers::EditText*>(&sticker) && rowHeight > 0) {
        // Above the first row, which stays for typing.
        const engine::Rect card = engine::ScreenRect(gameObject());
        bottom = card.y + card.height * rowHeight / fullHeight;
    }
    engine::RectTransform::Of(sticker.gameObject()).anchoredPosition = stickers::PicturePoint(
        engine::ScreenToLocal(*layer, {float(e.windowWidth()) / 2, (bottom + top) / 2}));
}

// The panel lies over the middle of the screen, where a new sticker appears:
// it makes way at the end of the frame, after the pressed button has given
// its feedback. For a picture it closes; for a text it keeps its first row,
// the field ready for the first key.
void StickerPanel::MakeWay(bool forText) {
    makeWay_ = forText && body && rowHeight > 0 ? 2 : 1;
}

void StickerPanel::Open() {
    gameObject().SetActive(true);
    if (body) body->SetActive(true);
    if (fullHeight > 0) engine::RectTransform::Of(gameObject()).sizeDelta.y = fullHeight;
}

void StickerPanel::Close() {
    if (field) field->DeactivateInputField();
    gameObject().SetActive(false);
}

void StickerPanel::OnLateUpdate() {
    if (noteSeconds_ > 0) {
        noteSeconds_ -= engine::Time::unscaledDeltaTime();
        if (noteSeconds_ <= 0 && fullNote) fullNote->SetActive(false);
    }
    if (makeWay_ == 0) return;
    const int way = makeWay_;
    makeWay_ = 0;
    if (way == 1) {
        Close();
        return;
    }
    body->SetActive(false);
    engine::RectTransform::Of(gameObject()).sizeDelta.y = rowHeight;
    if (field) field->ActivateInputField();
}

stickers::Sticker* StickerPanel::Selected() const {
    for (stickers::StickerManager* kind : stickers::StickerManager::Kinds())
        if (stickers::Sticker* sticker = kind->Selected()) return sticker;
    return nullptr;
}

}  // namespace app
