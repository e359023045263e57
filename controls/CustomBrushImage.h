#pragma once

#include "controls/BrushChoicePanel.h"

namespace gravlin_Tintwell {

// The image brushes (slot 1): they keep their own colours, so the colour override starts off.
class CustomBrushImage final : public engine::ComponentOf<CustomBrushImage, BrushChoicePanel> {
public:
    CustomBrushImage() { overrideColor = false; }

protected:
    int Slot() const override { return 1; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return brushPaint ? &brushPaint->brushImage : nullptr;
    }
};

}  // namespace gravlin_Tintwell
