#pragma once

#include "tools/SliderLabel.h"

// The number beside the brush-size slider, in the general number format
// (a whole value shows without decimals).
class BrushSizeNumber final : public engine::ComponentOf<BrushSizeNumber, SliderLabel> {
public:
    engine::Ref<engine::Slider> sliderBrush;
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

// A float as the shortest text that reads back as the same float ("12", "12.7").
std::string GeneralNumber(float value);
