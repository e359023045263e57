#pragma once

#include "engine/base/Math.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/VectorMath.h"

namespace engine {

// An axis-aligned box given by its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;
    bool operator==(const Bounds&) const = default;

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
};

// The box around `local` after the transform (its eight corners moved).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& toWorld);

}  // namespace engine
