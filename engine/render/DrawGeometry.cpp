/*
 * Turns meshes, lines and sprites into window-space triangles for the host. Each builder works out
 * world positions, passes them through the camera's WorldToWindow and returns a self-contained
 * DrawGeometry whose indices start at 0. Lines and sprites are made of quads from AppendQuad,
 * while a mesh keeps its own vertex numbering. Nothing is kept between calls.
 */
#include "engine/render/DrawGeometry.h"

#include <array>

#include "engine/render/Color32.h"
#include "engine/render/VectorMath.h"

namespace engine {
namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Vertex2D ToWindow(const OrthographicCamera& camera, Vector3 world, Vector2 uv, RgbaColor color) {
    Vector2 p = camera.WorldToWindow(world);
    return {p.x, p.y, uv.x, uv.y, color};
}

// Appends a quad of four world corners (bottom-left, top-left, top-right,
// bottom-right of the picture) as triangles (0, 1, 2), (0, 2, 3).
void AppendQuad(DrawGeometry& out, const OrthographicCamera& camera,
                const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
                const std::array<RgbaColor, 4>& colors) {
    // Must be read before the vertices are added: the second quad of a line starts at 4, so its
    // indices are 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(out.vertices.size());
    for (int k = 0; k < 4; ++k)
        out.vertices.push_back(ToWindow(camera, corners[k], uvs[k], colors[k]));
    for (int index : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + index);
}

}  // namespace

RgbaColor ToRgba(Color color) {
    // Goes through ToColor32 so that channels outside 0..1 are clamped and the rest rounded, not
    // truncated.
    Color32 c = ToColor32(color);
    return {c.r, c.g, c.b, c.a};
}

DrawGeometry BuildMeshGeometry(const Mesh& mesh, const Matrix4x4& toWorld,
                               const OrthographicCamera& camera, Color tint) {
    DrawGeometry out;
    RgbaColor color = ToRgba(tint);
    out.vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        out.vertices.push_back(
            ToWindow(camera, toWorld.MultiplyPoint(mesh.vertices[i]), mesh.UvAt(i), color));
    // All vertices were copied, even those that no valid triangle uses, so the mesh's indices can
    // be taken over unchanged. Skipping a broken triangle keeps an index without a vertex from
    // reaching the host.
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        if (!mesh.IsValidTriangle(t)) continue;
        for (int k = 0; k < 3; ++k) out.indices.push_back(mesh.triangles[t * 3 + k]);
    }
    return out;
}

DrawGeometry BuildLineGeometry(std::span<const Vector3> points, const LineStyle& style,
                               const OrthographicCamera& camera) {
    DrawGeometry out;
    if (points.size() < 2) return out;
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Length();
    // Written as a negation so that a NaN length also ends here, before anything is divided by it.
    if (!(total > 0)) return out;
    double along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector3 a = points[i - 1], b = points[i];
        Vector3 d = b - a;
        float length = d.Length();
        float ta = static_cast<float>(along / total);
        // Advanced before the skip below, so a segment that draws nothing still uses up its share
        // of the width and colour range.
        along += length;
        float tb = static_cast<float>(along / total);
        // The segment's direction turned a quarter left in the xy plane: (8, 0, 0) gives (0, 1,
        // 0). A segment running straight along z has no such direction and comes out as zero.
        Vector3 side = Normalized({-d.y, d.x, 0});
        if (!(length > 0) || side == Vector3{}) continue;  // no direction across the view
        // Halved because the quad reaches this far to both sides of the line. Widths 1 to 0 at a
        // quarter of the length give 0.75, so 0.375 each way.
        float wa = (style.startWidth + (style.endWidth - style.startWidth) * ta) * 0.5f;
        float wb = (style.startWidth + (style.endWidth - style.startWidth) * tb) * 0.5f;
        RgbaColor ca = ToRgba(Lerp(style.startColor, style.endColor, ta));
        RgbaColor cb = ToRgba(Lerp(style.startColor, style.endColor, tb));
        AppendQuad(out, camera, {a - side * wa, a + side * wa, b + side * wb, b - side * wb},
                   {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {ca, ca, cb, cb});
    }
    return out;
}

DrawGeometry BuildSpriteGeometry(const Sprite& sprite, const Matrix4x4& toWorld,
                                 const OrthographicCamera& camera, Color tint) {
    DrawGeometry out;
    Vector2 size = sprite.WorldSize();
    // The pivot is a fraction of the size and ends up at the local origin: 0.5 of a width of 2
    // gives -1 to 1.
    float left = -sprite.pivot.x * size.x, right = left + size.x;
    float bottom = -sprite.pivot.y * size.y, top = bottom + size.y;
    float tw = sprite.texture ? float(sprite.texture->Width()) : 0;
    float th = sprite.texture ? float(sprite.texture->Height()) : 0;
    // Without a texture, or with one of zero size, the whole 0..1 range is used instead of
    // dividing by zero. Otherwise a rect at x = 2, 2 wide, in a texture 4 wide gives 0.5 to 1.
    float u0 = tw > 0 ? sprite.rect.x / tw : 0,
          u1 = tw > 0 ? (sprite.rect.x + sprite.rect.width) / tw : 1;
    float v0 = th > 0 ? sprite.rect.y / th : 0,
          v1 = th > 0 ? (sprite.rect.y + sprite.rect.height) / th : 1;
    RgbaColor color = ToRgba(tint);
    AppendQuad(out, camera,
               {toWorld.MultiplyPoint({left, bottom, 0}), toWorld.MultiplyPoint({left, top, 0}),
                toWorld.MultiplyPoint({right, top, 0}), toWorld.MultiplyPoint({right, bottom, 0})},
               {Vector2{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}, {color, color, color, color});
    return out;
}

}  // namespace engine
