#pragma once

#include "tools/SliderLabel.h"

// The number beside an opacity slider: 1 at no opacity up to 100 at the
// slider's top (value times 10, or times customValue, mapped onto 1..100).
class AlphaNumber final : public engine::ComponentOf<AlphaNumber, SliderLabel> {
public:
    engine::Ref<engine::Slider> sliderBrush;
    bool custom = false;
    float customValue = 10;
    engine::Ref<engine::Text> brushSize;  // the label on this object

    void ChangeSizeBrush() { Refresh(); }
    std::string Format(float value) const override;

    void VisitRefs(engine::RefVisitor& v) override {
        v(sliderBrush);
        v(brushSize);
    }

protected:
    void OnCreate() override { brushSize = GetComponent<engine::Text>(); }
    engine::Slider* Source() const override { return sliderBrush.get(); }
    engine::Text* Target() const override { return brushSize.get(); }
};
