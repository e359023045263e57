#include "engine/render/TransformMatrix.h"

namespace engine {

// The transform is affine, so its images of the origin and the three unit axes
// give the whole matrix, parents included, whatever their rotation and scale.
Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    Vector3 origin = transform.TransformPoint({0, 0, 0});
    Vector3 axes[3] = {transform.TransformPoint({1, 0, 0}) - origin,
                       transform.TransformPoint({0, 1, 0}) - origin,
                       transform.TransformPoint({0, 0, 1}) - origin};
    Matrix4x4 m;
    for (int column = 0; column < 3; ++column) {
        m.m[0][column] = axes[column].x;
        m.m[1][column] = axes[column].y;
        m.m[2][column] = axes[column].z;
    }
    m.m[0][3] = origin.x;
    m.m[1][3] = origin.y;
    m.m[2][3] = origin.z;
    return m;
}

}  // namespace engine
