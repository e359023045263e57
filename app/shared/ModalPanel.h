#pragma once

#include <string>

#include <optional>

#include "engine/base/Math.h"
#include "engine/ui/CanvasScaling.h"

class PopUp;

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace app {

// A panel over the whole screen on a canvas of its own: a dimmed backdrop,
// a card in the middle (named "<title> Card") with the title and a close button. A tap on the
// backdrop, the close button, Escape and the back key hide it. Hidden until
// shown; a pop-up (PopUps.h) for the one-at-a-time rule. Unless told, the canvas scales so that the
// card fits whole in wide and upright windows.
struct ModalPanel {
    engine::SceneObject* panel = nullptr;  // show and hide this
    engine::SceneObject* card = nullptr;   // put the content here (TopLeft placements)
    PopUp* popUp = nullptr;                // on panel: raises onClosed
};

ModalPanel AddModalPanel(engine::Scene& scene, const std::string& name, const std::string& title,
                         int sortingOrder, engine::Vector2 cardSize,
                         std::optional<engine::CanvasScaling> scaling = std::nullopt);

}  // namespace app
