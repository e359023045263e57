#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "stickers/Sticker.h"
#include "stickers/StickerManager.h"

namespace gravlin_Tintwell {
class Tintwell;
}

namespace app {

// What the sticker panel does: its choice buttons add stickers of their kind
// (or change the selected text's font), the text field types into the
// selected text, the sliders size and turn the selected sticker, and a
// chosen colour recolours it. Choosing a sticker puts the canvas in the
// sticker's mode; the confirm handle gives back the tool that was in use.
class StickerPanel final : public engine::ComponentOf<StickerPanel> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    engine::Ref<engine::ToggleGroup> modes;
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Slider> size, turn;
    engine::Ref<engine::SceneObject> topBar, palette;  // a new sticker appears between them
    // Everything below the first row (fonts and text field): hidden while the
    // panel makes way for a new text, so the child types and sees it.
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> fullNote;  // "no more room" with its picture
    float fullHeight = 0, rowHeight = 0;

    static constexpr const char* kPlaceholder = "New Text";

    void OnChoice(stickers::StickerManager& kind, int index);
    void OnText(const std::string& value);
    void OnSize(float value);
    void OnTurn(float value);
    void OnPaintColor(engine::Color32 chosen);
    // A sticker was selected: the canvas goes to its mode and the panel
    // shows its values.
    void OnSelected(stickers::Sticker& sticker);
    // The confirm handle: the tool in use before the stickers comes back, on.
    void GiveBackTool();

    // Opens the whole panel, or closes it.
    void Open();
    void Close();
    bool IsOpen() const { return gameObject().activeSelf(); }

    // Whether a press selects a sticker now: while the panel is open or the
    // canvas is in a sticker mode.
    bool StickersSelectable() const;

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnLateUpdate() override;

private:
    void EnterMode(gravlin_Tintwell::DrawMode mode);
    void Show(stickers::Sticker& sticker);
    void PlaceInView(stickers::Sticker& sticker) const;
    void MakeWay(bool forText);
    stickers::Sticker* Selected() const;

    engine::Ref<engine::Toggle> previousTool_;
    gravlin_Tintwell::DrawMode previousMode_ = gravlin_Tintwell::DrawMode::Default;
    bool showing_ = false;   // the field is being filled from a sticker
    int makeWay_ = 0;        // 1: close at the end of the frame, 2: keep the first row
    float noteSeconds_ = 0;  // how long the "full" note still shows
};

}  // namespace app
