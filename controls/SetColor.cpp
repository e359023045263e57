/*
 * Hooks the button to SetColors, which reads the image's colour at the moment of the click, so a
 * swatch recoloured later still paints what it shows.
 */
#include "controls/SetColor.h"

#include "controls/CanvasLookup.h"
#include "controls/ColorBytes.h"

void SetColor::OnCreate() {
    instance = this;
    if (!imageColor) imageColor = GetComponent<engine::Image>();  // unless the builder chose one
    ButtonColor = GetComponent<engine::Button>();
}

void SetColor::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    if (ButtonColor) ButtonColor->onClick.Add([this] { SetColors(); });
}

// Without a canvas the indicator still changes; without an image nothing does.
void SetColor::SetColors() {
    if (!imageColor) return;
    const engine::Color color = imageColor->color;
    if (tintwell_) tintwell_->SetPaintColor(ToPaintColor(color));
    if (colorCurrent) colorCurrent->color = color;
}

void SetColor::VisitRefs(engine::RefVisitor& v) {
    v(colorCurrent);
    v(imageColor);
    v(ButtonColor);
    v(tintwell_);
}
