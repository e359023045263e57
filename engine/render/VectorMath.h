/*
 * Small inline helpers for products, unit length and per-component bounds of Vector3 values.
 */
#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

// The order matters: x axis with y axis gives the z axis, and swapping them flips the sign.
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Unit length; (0, 0, 0) stays (0, 0, 0).
inline Vector3 Normalized(Vector3 v) {
    float length = v.Length();
    return length > 0 ? v * (1.0f / length) : Vector3{};
}

// The result can be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
inline Vector3 ComponentMin(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline Vector3 ComponentMax(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace engine
