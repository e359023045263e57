#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Small builders for screens made in code. Every rectangle is placed by a
// pivot point at `position` from an anchor point of its parent (both as
// fractions, canvas units, y up), so a screen reads as a list of placements.
struct Placement {
    Vector2 anchor{0.5f, 0.5f};  // point of the parent, 0..1
    Vector2 pivot{0.5f, 0.5f};   // point of the own rectangle, 0..1
    Vector2 position{0, 0};      // from the anchor point to the pivot
    Vector2 size{100, 100};
};

// A new child of parent with a rectangle placed as asked.
SceneObject& UiObject(const std::string& name, SceneObject& parent, const Placement& place);
// A child stretched over the whole parent, inset by `inset` on every side.
SceneObject& UiFill(const std::string& name, SceneObject& parent, float inset = 0);

Image& AddImage(SceneObject& object, Color color, ImageShape shape = ImageShape::Rectangle,
                float cornerRadius = 24);
// A label in the theme's body font (or `font`), centred unless told.
Text& AddLabel(SceneObject& object, const std::string& text, int fontSize, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter);
// An icon of the icon font as a centred label over the whole parent.
Text& AddIcon(SceneObject& parent, char32_t icon, int size, Color color);

// A rounded button with an icon in the middle.
Button& IconButton(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor);

// A rounded toggle with an icon: a ring in the accent colour shows while it is on.
Toggle& IconToggle(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor);

// A horizontal slider: a rounded track, a fill and a round handle as tall as
// the slider (so the finger target is the whole height).
Slider& MakeSlider(const std::string& name, SceneObject& parent, const Placement& place,
                   Color fill);

}  // namespace engine
