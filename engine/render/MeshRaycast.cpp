/*
 * Finds the nearest triangle of a mesh that a ray hits and describes the hit. RaycastMesh moves
 * each valid triangle into the world and hands it to IntersectTriangle, which works in double and
 * returns a distance with two raw weights. When that hit is the nearest so far, its weights are
 * clamped into range and then used to blend the uvs.
 */
#include "engine/render/MeshRaycast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct Vec3d {
    double x, y, z;
};

Vec3d ToDouble(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vec3d Sub(Vec3d a, Vec3d b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double DotD(Vec3d a, Vec3d b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3d CrossD(Vec3d a, Vec3d b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr double kEdgeTolerance = 1e-9;

// b1 and b2 are the weights of v1 and v2; v0 gets what is left up to 1. The distance counts in
// lengths of the ray's direction, so it is in world units only for a unit direction.
struct TriangleHit {
    double distance, b1, b2;
};

// Moller-Trumbore, two-sided.
std::optional<TriangleHit> IntersectTriangle(Vec3d origin, Vec3d direction, Vec3d v0, Vec3d v1,
                                             Vec3d v2) {
    Vec3d e1 = Sub(v1, v0), e2 = Sub(v2, v0);
    Vec3d p = CrossD(direction, e2);
    double det = DotD(e1, p);
    // det is zero when the ray runs parallel to the triangle's plane or the triangle has no area.
    // Its sign only tells which side is hit, so both signs pass.
    if (det == 0.0 || !std::isfinite(det)) return std::nullopt;
    Vec3d t = Sub(origin, v0);
    double b1 = DotD(t, p) / det;
    if (b1 < -kEdgeTolerance || b1 > 1.0 + kEdgeTolerance) return std::nullopt;
    Vec3d q = CrossD(t, e1);
    double b2 = DotD(direction, q) / det;
    if (b2 < -kEdgeTolerance || b1 + b2 > 1.0 + kEdgeTolerance) return std::nullopt;
    double distance = DotD(e2, q) / det;
    // Written as a negation so that NaN is rejected too; a triangle behind the origin gives a
    // negative distance.
    if (!(distance >= 0.0)) return std::nullopt;
    return TriangleHit{distance, b1, b2};
}

// The edge tolerance lets weights stray slightly out of range: b1 = 1 + 5e-10 with b2 = 0 comes
// out as exactly (0, 1, 0).
Vector3 ClampedWeights(double b1, double b2) {
    b1 = std::clamp(b1, 0.0, 1.0);
    b2 = std::clamp(b2, 0.0, 1.0);
    double sum = b1 + b2;
    if (sum > 1.0) {
        b1 /= sum;
        b2 /= sum;
    }
    double b0 = std::max(0.0, 1.0 - b1 - b2);
    return {static_cast<float>(b0), static_cast<float>(b1), static_cast<float>(b2)};
}

Vector2 Interpolate(const std::array<Vector2, 3>& uv, Vector3 w) {
    double u = w.x * double(uv[0].x) + w.y * double(uv[1].x) + w.z * double(uv[2].x);
    double v = w.x * double(uv[0].y) + w.y * double(uv[1].y) + w.z * double(uv[2].y);
    // The braces pick the overload of minmax that returns values, not references to temporaries.
    auto [uMin, uMax] = std::minmax({uv[0].x, uv[1].x, uv[2].x});
    auto [vMin, vMax] = std::minmax({uv[0].y, uv[1].y, uv[2].y});
    return {std::clamp(static_cast<float>(u), uMin, uMax),
            std::clamp(static_cast<float>(v), vMin, vMax)};
}

}  // namespace

std::optional<MeshHit> RaycastMesh(const Mesh& mesh, const Matrix4x4& toWorld, const Ray& ray,
                                   float maxDistance) {
    Vec3d origin = ToDouble(ray.origin), direction = ToDouble(ray.direction);
    std::optional<MeshHit> best;
    double bestDistance = 0;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        if (!mesh.IsValidTriangle(t)) continue;
        const int* tri = &mesh.triangles[t * 3];
        std::array<Vec3d, 3> v;
        // Triangles that share a vertex get the same rounded world position for it, so no gap
        // opens between them.
        for (int k = 0; k < 3; ++k) v[k] = ToDouble(toWorld.MultiplyPoint(mesh.vertices[tri[k]]));
        std::optional<TriangleHit> hit = IntersectTriangle(origin, direction, v[0], v[1], v[2]);
        if (!hit || hit->distance > maxDistance) continue;
        // On an exact tie the earlier triangle is kept.
        if (best && !(hit->distance < bestDistance)) continue;
        bestDistance = hit->distance;
        MeshHit result;
        result.distance = static_cast<float>(hit->distance);
        // Uses the rounded distance, so the reported point and distance agree.
        result.point = ray.GetPoint(result.distance);
        result.barycentricCoordinate = ClampedWeights(hit->b1, hit->b2);
        result.textureCoord = Interpolate({mesh.UvAt(tri[0]), mesh.UvAt(tri[1]), mesh.UvAt(tri[2])},
                                          result.barycentricCoordinate);
        result.triangleIndex = static_cast<int>(t);
        best = result;
    }
    return best;
}

}  // namespace engine
