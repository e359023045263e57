#pragma once

namespace engine {
class SceneObject;
}

namespace gravlin_Tintwell {

class Tintwell;

// Gives `object` what a canvas needs to be seen and hit (a mesh filter for the
// quad, a renderer with the "Canvas" material) and the Tintwell itself. Add it
// while the object is inactive or its scene is being built, so that fields can
// be set before the canvas sets itself up.
Tintwell& AddCanvasComponents(engine::SceneObject& object);

}  // namespace gravlin_Tintwell
