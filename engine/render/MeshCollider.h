#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRaycast.h"

namespace engine {

// Makes the object's mesh hit by Physics::Raycast. Added to an object with a
// MeshFilter, it takes that filter's mesh (shared, so later edits count).
class MeshCollider final : public ComponentOf<MeshCollider> {
public:
    MeshHandle sharedMesh;

    // The nearest hit of `ray` on this collider in world space, ignoring the layer.
    std::optional<MeshHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    void OnCreate() override;
};

}  // namespace engine
