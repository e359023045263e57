#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A control's stable name for scenario scripts (`tap @paint.undo`) and the
// control list (`--list-controls`): dotted, lower case, the screen first
// ("menu.colouring", "paint.swatch.3"). It names the control, not where it
// is, so a script survives a change of layout.
class ControlId final : public ComponentOf<ControlId> {
public:
    std::string id;
};

// Gives a control its id where it is built, in one line:
//   WithId(PressIconButton("Sound", ...), "menu.sound");
SceneObject& WithId(SceneObject& object, std::string id);
template <typename Control>
Control& WithId(Control& control, std::string id) {
    WithId(control.gameObject(), std::move(id));
    return control;
}

// A control with an id as this frame lays it out: the part of it inside the
// window and its scroll views, in window pixels from the top left (the
// scripts' coordinates).
struct ShownControl {
    std::string id;
    Rect window;
    Vector2 Centre() const { return {window.x + window.width / 2, window.y + window.height / 2}; }
};

// Every control with an id that is on screen (active, with some of it inside
// the window and its scroll views), bottom first: the drawing order of the UI.
// A control under a pop-up's backdrop is on screen too.
std::vector<ShownControl> ControlsOnScreen(float screenWidth, float screenHeight);

// The topmost control on screen with this id.
std::optional<ShownControl> FindControlOnScreen(const std::string& id, float screenWidth,
                                                float screenHeight);

// The controls as JSON, sorted by id, one entry for each id (the topmost):
//   [{"id": "menu.sound", "x": 1184, "y": 16, "width": 80, "height": 80}, ...]
// in window pixels from the top left.
std::string ControlListJson(const std::vector<ShownControl>& controls);

}  // namespace engine
