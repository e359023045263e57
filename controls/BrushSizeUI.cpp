/*
 * Sends the slider's truncated value to the canvas as brush size. OnStart finds the canvas,
 * applies the value and then subscribes to changes; OnEnable applies it again on later showings.
 */
#include "controls/BrushSizeUI.h"

#include "controls/CanvasLookup.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {

void LogNoSlider(const engine::SceneObject& object) {
    engine::Log::Error("No Slider component founded", &object);
}

void BrushSizeUI::OnStart() {
    started_ = true;
    tintwell_ = TakeCanvas(gameObject());
    if (!slider) {
        LogNoSlider(gameObject());
        return;
    }
    SetBrush();
    engine::Ref<BrushSizeUI> self = this;
    slider->onValueChanged.Add([self](float value) {
        if (self && self->tintwell_) self->tintwell_->SetBrushSize(int(value));
    });
}

void BrushSizeUI::OnEnable() {
    // Before OnStart there is no canvas to write to, so the first enabling does nothing.
    if (started_ && tintwell_) SetBrush();
}

void BrushSizeUI::SetBrush() {
    if (!tintwell_ || !slider) return;
    const int size = int(slider->value());
    tintwell_->brushSize = size;
    tintwell_->SetBrushSize(size);
}

void BrushSizeUI::VisitRefs(engine::RefVisitor& v) {
    v(slider);
    v(tintwell_);
}

}  // namespace gravlin_Tintwell
