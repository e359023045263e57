/*
 * Assembles a canvas object, adding the mesh filter and the renderer with its material before the
 * Tintwell, so both are already on the object when it arrives.
 */
#include "canvas/CanvasObject.h"

#include <memory>

#include "canvas/Tintwell.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace gravlin_Tintwell {

Tintwell& AddCanvasComponents(engine::SceneObject& object) {
    object.AddComponent<engine::MeshFilter>();
    object.AddComponent<engine::MeshRenderer>().material =
        std::make_shared<engine::Material>("Canvas", "Canvas");
    return object.AddComponent<Tintwell>();
}

}  // namespace gravlin_Tintwell
