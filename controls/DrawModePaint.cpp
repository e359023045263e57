/*
 * Connects a toggle to the canvas: start subscribes to its changes, and each change goes through
 * SetMode, which writes the mode or restores touch input.
 */
#include "controls/DrawModePaint.h"

#include "controls/CanvasLookup.h"

using gravlin_Tintwell::DrawMode;

void DrawModePaint::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    // Read once, before a stamp mode can switch touch off.
    previusTouch = tintwell_ && tintwell_->enableTouch;
    toggle_ = GetComponent<engine::Toggle>();
    if (toggle_) toggle_->onValueChanged.Add([this](bool on) { SetMode(on); });
}

void DrawModePaint::SetMode(bool isOn) {
    if (!tintwell_) return;
    if (!isOn) {
        if (previusTouch) tintwell_->enableTouch = true;
        return;
    }
    tintwell_->drawMode = drawMode;
    if (drawMode == DrawMode::Eraser) tintwell_->useAdditiveColors = false;
    if (allowStickers) allowStickers(drawMode);
    if (drawMode == DrawMode::Stample) tintwell_->enableTouch = false;
}
