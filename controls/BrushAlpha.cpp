/*
 * Ties a slider to the canvas's blend strength and blending switch. OnStart sets range and value
 * before it subscribes, so it writes the canvas directly. Later changes go through SetAlpha, while
 * OnEnable restores strength and switch without reapplying the colour.
 */
#include "controls/BrushAlpha.h"

#include "controls/BrushSizeUI.h"
#include "controls/CanvasLookup.h"

namespace gravlin_Tintwell {

void BrushAlpha::OnStart() {
    started_ = true;
    tintwell_ = TakeCanvas(gameObject());
    if (!slider) {
        LogNoSlider(gameObject());
        return;
    }
    slider->minValue = customAlphaValue ? minAlphValue : kMinStrength;
    slider->maxValue = customAlphaValue ? maxAlphValue : kMaxStrength;
    slider->SetValue(customAlphaValue ? maxAlphValue : sliderValue);
    if (tintwell_) {
        tintwell_->brushAlphaStrength = slider->value();
        BrushAlhpa();
    }
    // The callback holds a Ref and tests it, in case the slider outlives this component.
    engine::Ref<BrushAlpha> self = this;
    slider->onValueChanged.Add([self](float) {
        if (self) self->SetAlpha();
    });
}

void BrushAlpha::OnEnable() {
    if (!started_ || !tintwell_ || !slider) return;
    tintwell_->brushAlphaStrength = slider->value();
    BrushAlhpa();
}

void BrushAlpha::SetAlpha() {
    if (!tintwell_ || !slider) return;
    tintwell_->brushAlphaStrength = slider->value();
    // Re-applying the colour recomputes the alpha-derived blend values.
    tintwell_->SetPaintColor(tintwell_->paintColor);
    BrushAlhpa();
}

void BrushAlpha::BrushAlhpa() {
    if (!tintwell_ || !slider) return;
    // The comparison is exact: 0.0999 under a maximum of 0.1 already counts as below the top.
    const bool atMax = slider->value() == slider->maxValue;
    if (brushCustom) {
        // At the top maxValue replaces the slider's value and may lie outside its range.
        if (customMaxValue) tintwell_->brushAlphaStrength = atMax ? maxValue : slider->value();
        tintwell_->useAdditiveColors = true;
    } else {
        tintwell_->useAdditiveColors = !atMax;
    }
}

void BrushAlpha::VisitRefs(engine::RefVisitor& v) {
    v(slider);
    v(tintwell_);
}

}  // namespace gravlin_Tintwell
