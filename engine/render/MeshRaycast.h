#pragma once

#include <limits>
#include <optional>

#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"

namespace engine {

struct MeshHit {
    float distance = 0;             // along the ray, world units
    Vector3 point;                  // world position of the hit
    Vector3 barycentricCoordinate;  // weights of the triangle's vertices 0, 1, 2
    Vector2 textureCoord;           // uv interpolated with those weights
    int triangleIndex = -1;
};

// The nearest hit of `ray` on the triangles of `mesh` placed in the world by
// `toWorld`, at a distance 0..maxDistance. Triangles are hit from both sides.
//
// Edges and corners count as inside: a ray through the exact corner or edge of
// a quad hits it. The test is done in double precision with a tolerance of 1e-9
// in barycentric units, far below one float step of a world coordinate, so it
// only absorbs rounding of the test itself. The reported weights are clamped to
// 0..1, and the texture coordinate stays within the uv range of the triangle
// (a hit on the quad's corner reports exactly (0, 0) or (1, 1), never beyond).
std::optional<MeshHit> RaycastMesh(const Mesh& mesh, const Matrix4x4& toWorld, const Ray& ray,
                                   float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine
