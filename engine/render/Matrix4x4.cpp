/*
 * Builds and applies 4x4 transforms for column vectors. Each builder starts from the identity and
 * overwrites only the entries it needs, TRS chains them through operator*, and the result is then
 * applied to points or directions.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::RotateZ(float degrees) {
    Matrix4x4 r;
    if (degrees == 0.0f) return r;  // keep the identity exact
    // Worked out in double and rounded to float once. The cosine of 90 degrees still comes out
    // near 6e-17, not 0, so quarter turns are close but not exact.
    double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, float rotationZDegrees, Vector3 scale) {
    // The rightmost factor acts first: with position (1, 1, 5), no rotation and scale (2, 2, 1),
    // the point (0.5, 0.5, 0) becomes (1, 1, 0) and then (2, 2, 5).
    return Translate(position) * RotateZ(rotationZDegrees) * Scale(scale);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    // The point counts as having w = 1, so the last column is added whole. The bottom row is
    // ignored and nothing is divided by w, which is right only for affine matrices.
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace engine
