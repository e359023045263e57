#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// Triangles in local space. The arrays are public like plain data; per-vertex
// arrays (uv, normals, tangents) are used only when they have one entry per
// vertex. Shared by a mesh filter and a mesh collider through MeshHandle.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    Bounds bounds;

    // Empties every array and the bounds.
    void Clear();
    // Per vertex: the normalised sum of the (area-weighted) face normals
    // cross(v1 - v0, v2 - v0) of its triangles; (0, 0, 0) for a vertex in none.
    // A quad facing the camera (clockwise as seen from it) gets (0, 0, -1).
    void RecalculateNormals();
    // The box around all vertices; empty box at the origin without vertices.
    void RecalculateBounds();

    std::size_t TriangleCount() const { return triangles.size() / 3; }
    // Whether triangle t refers to existing vertices only; others are skipped
    // by drawing and ray casts.
    bool IsValidTriangle(std::size_t t) const;
    // uv of vertex i, or (0, 0) when the uv array does not match the vertices.
    Vector2 UvAt(std::size_t i) const { return uv.size() == vertices.size() ? uv[i] : Vector2{}; }
};

using MeshHandle = std::shared_ptr<Mesh>;

}  // namespace engine
