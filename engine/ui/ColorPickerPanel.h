#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/ColorPicker.h"

namespace engine {

// Builds the colour picker's panel (closed) on `overlay`, an object with a
// Canvas that lies over the screen: a dimmed backdrop that keeps touches off
// the screen below (a tap on it, Escape or the back key cancels), and a panel with a title bar to
// drag it by, the hue/saturation area, a preview, the hexadecimal field, the channel sliders and
// Cancel / OK buttons. Returns the picker component added to `overlay`.
ColorPicker& BuildColorPicker(SceneObject& overlay);

}  // namespace engine
