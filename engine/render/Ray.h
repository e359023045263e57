#pragma once

#include "engine/base/Math.h"
#include "engine/render/VectorMath.h"

namespace engine {

// A half-line; the direction is kept at unit length, so distances along the ray
// are world units.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(Normalized(direction_)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
