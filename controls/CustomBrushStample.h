#pragma once

#include "controls/BrushChoicePanel.h"

// The stamps (slot 2): tinted towards the paint colour unless overrideColor is turned off.
class CustomBrushStample final : public engine::ComponentOf<CustomBrushStample, BrushChoicePanel> {
public:
    CustomBrushStample() { overrideColor = true; }

protected:
    int Slot() const override { return 2; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return brushPaint ? &brushPaint->brushStample : nullptr;
    }
};
