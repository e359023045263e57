#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {
class ToggleGroup;
}
namespace gravlin_Tintwell {
class Tintwell;
}

namespace app {

// The camera's zoom over the canvas and its controls: a small line of
// buttons beside the sheet (zoom in, zoom out, whole picture, zoom mode; the
// screen places it) and the zoom hint. The resting view shows the whole
// sheet, as without zoom. While the zoom mode is on, the `tools` show no ring.
engine::SceneObject& AddZoomControls(engine::SceneObject& controls, engine::Camera& camera,
                                     gravlin_Tintwell::Tintwell& canvas,
                                     engine::ToggleGroup& tools);

}  // namespace app
