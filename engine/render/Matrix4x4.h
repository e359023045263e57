#pragma once

#include "engine/base/Math.h"

namespace engine {

// A 4x4 transform acting on column vectors: world = M * local.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // [row][column]

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    // Rotation about +z by `degrees`, counter-clockwise as seen from the camera
    // (which looks along +z with +y up), i.e. x towards y.
    static Matrix4x4 RotateZ(float degrees);
    // Translate * RotateZ * Scale: scale first, then rotate, then move.
    static Matrix4x4 TRS(Vector3 position, float rotationZDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with translation
    Vector3 MultiplyVector(Vector3 v) const;  // without translation
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
