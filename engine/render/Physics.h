#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/Ray.h"

namespace engine {

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Vector2 textureCoord;  // uv at the hit, within the triangle's uv range
    Vector3 barycentricCoordinate;
    int triangleIndex = -1;
    Ref<MeshCollider> collider;  // absent once the collider is destroyed
};

// Ray queries against the mesh colliders of the loaded scenes.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    // The nearest hit within maxDistance on an enabled collider of an active
    // object whose layer is in layerMask (bit 1 << layer). Returns false and
    // leaves `hit` unchanged when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers);
};

}  // namespace engine
