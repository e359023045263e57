/*
 * Copies an on/off toggle into the canvas's useAdditiveColors, once at start and again whenever
 * the toggle changes; without a canvas it logs and writes nothing.
 */
#include "tools/ToggleBrushAlpha.h"

#include "canvas/PaintManager.h"

void ToggleBrushAlpha::OnCreate() {
    toggle = GetComponent<engine::Toggle>();
}

void ToggleBrushAlpha::OnStart() {
    tintwell_ = gravlin_Tintwell::PaintManager::tintwell;
    if (!tintwell_) gravlin_Tintwell::LogNoTintwell(gameObject());
    SetAlpha();
    if (toggle) toggle->onValueChanged.Add([this](bool) { SetAlpha(); });
}

void ToggleBrushAlpha::SetAlpha() {
    if (tintwell_ && toggle) tintwell_->useAdditiveColors = toggle->isOn();
}
