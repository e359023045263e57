#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Host.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Sprite.h"

namespace engine {

// Triangles ready for one Host::DrawTriangles call: positions in window pixels
// (top-left origin), texture coordinates passed through unchanged (the Host's
// v = 0 is the first uploaded row, which is the texture's bottom row, so no
// flip is needed), vertex colours from the tint.
struct DrawGeometry {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    bool Empty() const { return indices.empty(); }
};

RgbaColor ToRgba(Color color);

// The valid triangles of `mesh` placed by `toWorld`, seen through `camera`.
DrawGeometry BuildMeshGeometry(const Mesh& mesh, const Matrix4x4& toWorld,
                               const OrthographicCamera& camera, Color tint);

struct LineStyle {
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    float startWidth = 1, endWidth = 1;  // world units
};

// A strip along world-space points: each segment is a quad as wide as the
// width at that point, the width and colour going linearly from start to end
// over the length of the line. Zero-length segments draw nothing.
DrawGeometry BuildLineGeometry(std::span<const Vector3> points, const LineStyle& style,
                               const OrthographicCamera& camera);

// The sprite's rect as a quad of WorldSize() around its pivot, placed by
// `toWorld` (the object's scale included); corners bottom-left, top-left,
// top-right, bottom-right, triangles (0, 1, 2), (0, 2, 3).
DrawGeometry BuildSpriteGeometry(const Sprite& sprite, const Matrix4x4& toWorld,
                                 const OrthographicCamera& camera, Color tint);

}  // namespace engine
