#pragma once

#include <string>

#include "controls/SliderLabel.h"

// The number beside the brush-size slider, in the general number format
// (a whole value shows without decimals).
class BrushSizeNumber final : public engine::ComponentOf<BrushSizeNumber, BrushSliderLabel> {
public:
    std::string Format(float value) const override;
};

// A float as the shortest text that reads back as the same float ("12", "12.7").
std::string GeneralNumber(float value);
