/*
 * Keeps the toggle and the canvas's useAdditiveColors equal: a click writes to the canvas, and
 * every late update copies the canvas back.
 */
#include "controls/ToggleBrushAlpha.h"

#include "controls/CanvasLookup.h"

void ToggleBrushAlpha::OnCreate() {
    toggle = GetComponent<engine::Toggle>();
}

void ToggleBrushAlpha::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    // At start the toggle's state wins over the canvas's.
    SetAlpha();
    if (toggle) toggle->onValueChanged.Add([this](bool) { SetAlpha(); });
}

void ToggleBrushAlpha::SetAlpha() {
    if (tintwell_ && toggle) tintwell_->useAdditiveColors = toggle->isOn();
}

void ToggleBrushAlpha::OnEnable() {
    ShowCanvasState();
}

void ToggleBrushAlpha::OnLateUpdate() {
    ShowCanvasState();
}

void ToggleBrushAlpha::ShowCanvasState() {
    // Setting it without notifying keeps the copy from running SetAlpha.
    if (tintwell_ && toggle && toggle->isOn() != tintwell_->useAdditiveColors)
        toggle->SetIsOnWithoutNotify(tintwell_->useAdditiveColors);
}
