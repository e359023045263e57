#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh of an object, shared with its renderer and collider. Copies made by
// Instantiate share the same mesh.
class MeshFilter final : public ComponentOf<MeshFilter> {
public:
    MeshHandle sharedMesh;

    // The mesh, made (empty) on first use when there is none.
    Mesh& mesh() {
        if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
        return *sharedMesh;
    }
};

}  // namespace engine
