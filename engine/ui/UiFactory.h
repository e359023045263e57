#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The generic builders for screens made in code (the app's themed controls sit
// on top of them, app/shared/UiKit.h). Two kinds:
// - functions named Ui... or after a control make a new child object of
//   `parent` and take (name, parent, placement, ...);
// - functions named Add... put a component on an object that exists.
// Sizes are canvas units, y up.

// A rectangle placed by its pivot point at `position` from an anchor point of
// the parent (both as fractions, (0,0) bottom-left), so a screen reads as a
// list of placements.
struct Placement {
    Vector2 anchor{0.5f, 0.5f};  // point of the parent, 0..1
    Vector2 pivot{0.5f, 0.5f};   // point of the own rectangle, 0..1
    Vector2 position{0, 0};      // from the anchor point to the pivot
    Vector2 size{100, 100};
};

// The pivot on the same point of the rectangle as the anchor of the parent:
// At({0, 0}, ...) places the bottom-left corner, At({1, 0.5f}, ...) the middle
// of the right edge.
Placement At(Vector2 anchor, Vector2 position, Vector2 size);
// By the top-left corner, measured from the parent's top-left with y DOWN, as
// a screenshot reads it.
Placement TopLeft(float x, float y, float w, float h);

// Gives an object (a template, say) its rectangle as asked.
SceneObject& Place(SceneObject& object, const Placement& place);
// A new child of parent with a rectangle placed as asked.
SceneObject& UiObject(const std::string& name, SceneObject& parent, const Placement& place);
// A child stretched over the whole parent, inset by `inset` on every side.
SceneObject& UiFill(const std::string& name, SceneObject& parent, float inset = 0);
// A child as wide as the parent and `height` high, lying against the parent's
// bottom (edge 0) or top (edge 1).
SceneObject& UiBand(const std::string& name, SceneObject& parent, float edge, float height);

// A plain shape in one colour (cornerRadius counts for RoundedRect only).
Image& AddShape(SceneObject& object, Color color, ImageShape shape = ImageShape::Rectangle,
                float cornerRadius = 24);
// A texture drawn keeping its aspect; it lets taps through.
Image& AddPicture(SceneObject& object, TextureHandle texture);
// A text in the theme's body font, regular, wrapping at the box width and
// centred unless told; it lets taps through.
Text& AddText(SceneObject& object, std::string text, int fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter);
// AddText in bold on one line (it never wraps): captions, numbers, letters.
Text& AddLineText(SceneObject& object, std::string text, int fontSize, Color color,
                  TextAnchor alignment = TextAnchor::MiddleCenter);

// A child "Label" over the whole parent with AddText's text.
Text& UiLabel(SceneObject& parent, std::string text, int fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter);
// A child "Icon" over the whole parent with an icon of the icon font, centred.
Text& UiIcon(SceneObject& parent, char32_t icon, int size, Color color);

// A rounded button with an icon in the middle.
Button& IconButton(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor);

// A rounded toggle with an icon: a thick ring in the text colour shows while
// it is on, dark on every face colour and on the bars, so that the tool in use
// shows at a glance. With `edge` (units) the face has a thin dark edge of
// that width at all times, for toggles that float over a picture.
Toggle& IconToggle(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor, float edge = 0);

// A horizontal slider: a rounded track, a fill and a round handle as tall as
// the slider (so the finger target is the whole height).
Slider& MakeSlider(const std::string& name, SceneObject& parent, const Placement& place,
                   Color fill);

}  // namespace engine
