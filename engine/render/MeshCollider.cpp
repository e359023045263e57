/*
 * Tests rays against a mesh placed by the object's current transform; the mesh handle is taken
 * from the MeshFilter once, at creation, unless one is already set.
 */
#include "engine/render/MeshCollider.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/TransformMatrix.h"

namespace engine {

void MeshCollider::OnCreate() {
    if (sharedMesh) return;
    if (MeshFilter* filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
}

std::optional<MeshHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!sharedMesh) return std::nullopt;
    return RaycastMesh(*sharedMesh, LocalToWorldMatrix(transform()), ray, maxDistance);
}

}  // namespace engine
