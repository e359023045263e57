#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"

// The arithmetic of zooming and panning the painting camera, apart from the
// component so that every edge case can be tried without a scene. Sizes are
// orthographic half-heights in world units.

// Up to this camera size the view is kept inside the picture, and one finger
// pans; above it, inside the backdrop, and one finger does nothing.
inline constexpr float kPictureLimitSize = 187.0f;

// The world rectangle the view must stay in.
struct ZoomLimits {
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;
    bool operator==(const ZoomLimits&) const = default;
};

ZoomLimits LimitsOf(const engine::Bounds& worldBounds);

// The lower bound is tested first. When the bounds are crossed (the view is
// larger than the limits on that axis) the view is centred on the limits
// instead, so that a letterboxed picture does not slide to one side; a value
// that is not a number becomes the middle too.
float ClampLowerFirst(float value, float lower, float upper);

// The camera position moved so that a view of `size` and `aspect` stays
// inside the limits; z is kept.
engine::Vector3 ClampView(engine::Vector3 position, float size, float aspect,
                          const ZoomLimits& limits);

// A size kept in [minSize, maxSize]; with crossed bounds the whole picture
// (maxSize) wins, and a size that is not a number becomes maxSize.
float ClampSize(float size, float minSize, float maxSize);

// The camera size after a pinch frame: fingers moving apart (current distance
// larger) zoom in. Distances that are not finite leave the size as it was.
float PinchedSize(float size, float previousDistance, float currentDistance, float speed,
                  float minSize, float maxSize);
