/*
 * Links the colour picker to the canvas. A click opens the picker, its change callback recolours
 * just the indicator, and its finish callback passes the final colour to the canvas. OnCreate
 * finds the button that OnStart then subscribes to.
 */
#include "controls/AllColor.h"

#include "controls/CanvasLookup.h"
#include "controls/ColorBytes.h"
#include "engine/ui/ColorPicker.h"

void AllColor::OnCreate() {
    instance = this;
    ButtonColor = GetComponent<engine::Button>();
}

void AllColor::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    if (ButtonColor) ButtonColor->onClick.Add([this] { ChooseColorButtonClick(); });
}

void AllColor::ChooseColorButtonClick() {
    // With no indicator assigned the picker starts from opaque white.
    const engine::Color start = currentColor ? currentColor->color : engine::Color{1, 1, 1, 1};
    // Whether the picker opened does not matter here: without one nothing happens.
    engine::ColorPicker::OpenFor(*this, start, kPickerTitle, &AllColor::SetColor,
                                 &AllColor::ColorFinished, false);
}

void AllColor::SetColor(engine::Color color) {
    if (currentColor) currentColor->color = color;
}

void AllColor::ColorFinished(engine::Color color) {
    if (tintwell_) tintwell_->SetPaintColor(ToPaintColor(color));
}

void AllColor::VisitRefs(engine::RefVisitor& v) {
    v(currentColor);
    v(ButtonColor);
    v(tintwell_);
}
