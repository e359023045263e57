/*
 * Derives data from a mesh's raw arrays: normals, the bounding box and whether a triangle is
 * usable. Nothing here updates by itself, so the recalculating methods must be called again after
 * the vertices or triangles change.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    *this = Mesh{};
}

bool Mesh::IsValidTriangle(std::size_t t) const {
    // Rejects a triangle whose third index would lie past the end: with 5 indices, t = 1 needs
    // entry 5 and fails.
    if (t * 3 + 2 >= triangles.size()) return false;
    for (std::size_t k = 0; k < 3; ++k) {
        int index = triangles[t * 3 + k];
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
    }
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (std::size_t t = 0; t < TriangleCount(); ++t) {
        if (!IsValidTriangle(t)) continue;
        const int* tri = &triangles[t * 3];
        Vector3 v0 = vertices[tri[0]], v1 = vertices[tri[1]], v2 = vertices[tri[2]];
        // Left unnormalised: its length is twice the triangle's area, which is what gives larger
        // faces more weight.
        Vector3 face = Cross(v1 - v0, v2 - v0);
        for (int k = 0; k < 3; ++k) sums[tri[k]] = sums[tri[k]] + face;
    }
    normals.resize(vertices.size());
    for (std::size_t i = 0; i < sums.size(); ++i) normals[i] = Normalized(sums[i]);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a vertex rather than from zero keeps the origin out of the box of a mesh that
    // lies elsewhere.
    Vector3 min = vertices[0], max = vertices[0];
    for (const Vector3& v : vertices) {
        min = ComponentMin(min, v);
        max = ComponentMax(max, v);
    }
    bounds = Bounds::FromMinMax(min, max);
}

}  // namespace engine
