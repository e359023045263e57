#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides what a layout group reads from its object; negative values are
// unset (the object's text or group decides, else 0).
class LayoutElement final : public ComponentOf<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
