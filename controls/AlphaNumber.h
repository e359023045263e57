#pragma once

#include <string>

#include "controls/SliderLabel.h"

// The number beside an opacity slider: 1 at no opacity up to 100 at the
// slider's top (value times 10, or times customValue, mapped onto 1..100).
class AlphaNumber final : public engine::ComponentOf<AlphaNumber, BrushSliderLabel> {
public:
    bool custom = false;
    float customValue = 10;

    std::string Format(float value) const override;
};
