#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

// Turns the mesh on its own object into a quad over the whole screen as the
// camera sees it when the scene starts (a backdrop behind the picture), and
// moves the object to (0, 0, -100). The mesh keeps its triangles and texture
// coordinates. The scene draws by depth, farther first, so such a backdrop
// needs a lower sortingOrder than the picture to stay behind it.
class CreateMeshFullSize final : public engine::ComponentOf<CreateMeshFullSize> {
public:
    engine::Ref<engine::Camera> cam;
    engine::MeshHandle mesh;

    void VisitRefs(engine::RefVisitor& v) override { v(cam); }

protected:
    void OnCreate() override;
    void OnStart() override;
};
