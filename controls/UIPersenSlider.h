#pragma once

#include "controls/SliderLabel.h"

// A percentage label for any slider: value times 100, truncated, without a sign.
class UIPersenSlider final : public engine::ComponentOf<UIPersenSlider, SliderLabel> {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textPersen;  // the label on this object

    void OnSliderChange() { Refresh(); }
    std::string Format(float value) const override;

    void VisitRefs(engine::RefVisitor& v) override {
        v(slider);
        v(textPersen);
    }

protected:
    void OnCreate() override { textPersen = GetComponent<engine::Text>(); }
    engine::Slider* Source() const override { return slider.get(); }
    engine::Text* Target() const override { return textPersen.get(); }
};
