/*
 * Encloses a transformed box in a new axis-aligned one by taking the smallest and largest
 * coordinates of its moved corners.
 */
#include "engine/render/Bounds.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& toWorld) {
    Vector3 lo = local.Min(), hi = local.Max();
    Vector3 min = toWorld.MultiplyPoint(lo), max = min;
    // Corner 0 already seeded both results. Bits 0, 1 and 2 choose x, y and z: corner 5 is (hi.x,
    // lo.y, hi.z).
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        Vector3 w = toWorld.MultiplyPoint(p);
        min = ComponentMin(min, w);
        max = ComponentMax(max, w);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace engine
