#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class SceneObject;
}

namespace gravlin_Tintwell {

// What the quad needs to know about a UI rectangle it should cover: the scale
// factors of the UI canvases on it and among its parents (nearest first) and
// its offsets from its anchors.
struct ReferenceAreaInfo {
    std::vector<float> canvasScaleFactors;
    engine::Vector2 offsetMin, offsetMax;
};

// nullopt when `area` is no UI rectangle.
std::optional<ReferenceAreaInfo> ReadReferenceArea(const engine::SceneObject& area);

}  // namespace gravlin_Tintwell
