/*
 * Keeps a camera's size and position in range with plain arithmetic: ClampView narrows the limits
 * by half the view and clamps each axis, and PinchedSize turns a change of finger distance into a
 * size for ClampSize.
 */
#include "controls/ZoomMath.h"

#include <cmath>

ZoomLimits LimitsOf(const engine::Bounds& worldBounds) {
    const engine::Vector3 c = worldBounds.center, s = worldBounds.size;
    return {c.x - s.x / 2, c.x + s.x / 2, c.y - s.y / 2, c.y + s.y / 2};
}

float ClampLowerFirst(float value, float lower, float upper) {
    // Must come before the comparisons: 1 between crossed bounds 4 and -4 would give 4 instead of
    // the middle 0, and NaN would pass both tests and be returned.
    if (lower > upper || !std::isfinite(value)) return (lower + upper) / 2;
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

engine::Vector3 ClampView(engine::Vector3 position, float size, float aspect,
                          const ZoomLimits& limits) {
    // Size is half the height: 2.5 at aspect 1.6 sees 4 units to each side.
    const float halfWidth = size * aspect;
    return {ClampLowerFirst(position.x, limits.mapMinX + halfWidth, limits.mapMaxX - halfWidth),
            ClampLowerFirst(position.y, limits.mapMinY + size, limits.mapMaxY - size), position.z};
}

float ClampSize(float size, float minSize, float maxSize) {
    if (minSize > maxSize || std::isnan(size)) return maxSize;
    if (size < minSize) return minSize;
    if (size > maxSize) return maxSize;
    return size;
}

float PinchedSize(float size, float previousDistance, float currentDistance, float speed,
                  float minSize, float maxSize) {
    const float change = (previousDistance - currentDistance) * speed;
    // Tests the difference because two infinite distances give NaN; the size goes back unclamped.
    if (!std::isfinite(change)) return size;
    return ClampSize(size + change, minSize, maxSize);
}
