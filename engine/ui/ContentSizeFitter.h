#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutCalculation.h"

namespace engine {

// Sizes its object's rectangle to what its layout group or text label asks
// for, per axis (before the object's own children are placed).
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
