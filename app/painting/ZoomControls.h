#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace gravlin_Tintwell {
class Tintwell;
}

namespace app {

// The camera's zoom over the canvas and its controls: a small column at the
// right edge of the sheet (zoom in, zoom out, whole picture, zoom mode) and
// the zoom hint. The resting view shows the whole sheet, as without zoom.
engine::SceneObject& AddZoomControls(engine::SceneObject& controls, engine::Camera& camera,
                                     gravlin_Tintwell::Tintwell& canvas);

}  // namespace app
