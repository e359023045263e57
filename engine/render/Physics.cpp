/*
 * Answers a ray query by trying the engine's mesh colliders one by one, so the cost grows with
 * their number. The best hit stays in a local and reaches the caller's struct only after the loop.
 */
#include "engine/render/Physics.h"

#include "engine/core/Engine.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!Engine::HasCurrent()) return false;
    std::optional<MeshHit> best;
    MeshCollider* bestCollider = nullptr;
    for (MeshCollider* collider : Engine::FindObjectsOfType<MeshCollider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        unsigned layerBit = 1u << static_cast<unsigned>(collider->owner().layer());
        if ((static_cast<unsigned>(layerMask) & layerBit) == 0) continue;
        std::optional<MeshHit> found = collider->Raycast(ray, maxDistance);
        // Only a strictly nearer hit replaces the best, so on equal distances the collider found
        // first wins.
        if (found && (!best || found->distance < best->distance)) {
            best = found;
            bestCollider = collider;
        }
    }
    if (!best) return false;
    hit.point = best->point;
    hit.distance = best->distance;
    hit.textureCoord = best->textureCoord;
    hit.barycentricCoordinate = best->barycentricCoordinate;
    hit.triangleIndex = best->triangleIndex;
    hit.collider = Ref<MeshCollider>(bestCollider);
    return true;
}

}  // namespace engine
