#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Shared by the labels that show a slider's value: at start, and on every
// change of the slider, the label gets Format(value).
class SliderLabel : public engine::Component {
public:
    // The text for a slider value.
    virtual std::string Format(float value) const = 0;
    // Writes the slider's current value into the label.
    void Refresh();

protected:
    SliderLabel() = default;
    SliderLabel(const SliderLabel&) = default;
    void OnStart() override;
    virtual engine::Slider* Source() const = 0;
    virtual engine::Text* Target() const = 0;
};

// The labels beside the brush sliders: `sliderBrush` is followed and
// `brushSize`, the label on the same object (taken at creation), shows it.
class BrushSliderLabel : public SliderLabel {
public:
    engine::Ref<engine::Slider> sliderBrush;
    engine::Ref<engine::Text> brushSize;

    void ChangeSizeBrush() { Refresh(); }

    void VisitRefs(engine::RefVisitor& v) override {
        v(sliderBrush);
        v(brushSize);
    }

protected:
    void OnCreate() override { brushSize = GetComponent<engine::Text>(); }
    engine::Slider* Source() const override { return sliderBrush.get(); }
    engine::Text* Target() const override { return brushSize.get(); }
};
