#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaling.h"

namespace engine {

// Scales the Canvas on its object with the screen: by default the 1280 x 800
// reference layout is stretched to the window's width (see CanvasScaling).
class CanvasScaler final : public ComponentOf<CanvasScaler> {
public:
    CanvasScaling scaling;
};

}  // namespace engine
