#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaling.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

class ButtonAnimation;

namespace engine {
class Scene;
class Button;
class Toggle;
class Slider;
class InputField;
}  // namespace engine

namespace app {

// The app's themed builders, on top of the engine's generic ones
// (engine/ui/UiFactory.h: placements, shapes, texts, icon buttons): the look
// of engine::Theme and the press feedback of ButtonAnimation. Same
// conventions: controls are new children taking (name, parent, placement, ...);
// Add... puts components on an object that exists. Sizes are canvas units of
// the 1280 x 800 reference screen. They work while a scene is being built and
// in a running one.

// The event system of a scene (one per scene).
engine::SceneObject& AddEventSystem(engine::Scene& scene);
// A screen canvas scaled from the reference resolution; higher orders lie on top.
engine::SceneObject& AddScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0,
                                     const engine::CanvasScaling& scaling = {});
// Scaling that keeps a wide layout of `landscape` units and an upright one of
// `portrait` units wholly inside the window (the window may add room, never
// take it): screens lay themselves out for both ways of holding a tablet.
engine::CanvasScaling FitInside(engine::Vector2 landscape, engine::Vector2 portrait);

// A card: a rounded shape with the theme's corner radius (panels, big buttons).
engine::Image& AddCard(engine::SceneObject& object, engine::Color color);
// A field: a rounded shape with the theme's small corner radius (tracks,
// text fields, bars).
engine::Image& AddField(engine::SceneObject& object, engine::Color color);
// Press feedback (shrink and a sound, "Pok" unless told) on a control. The
// pivot moves to the middle, keeping the rectangle where it is, so it shrinks
// in place.
ButtonAnimation& AddPressFeedback(engine::SceneObject& object);

// A bold one-line caption in the body size and text colour, named after its
// text ("Number" while it has none).
engine::Text& Caption(engine::SceneObject& parent, const std::string& text,
                      const engine::Placement& place,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);

// A rounded icon button with press feedback, in the theme's primary colour.
engine::Button& PressIconButton(const std::string& name, engine::SceneObject& parent,
                                const engine::Placement& place, char32_t icon);
// The same with a thin dark edge round it, for buttons that float over the
// picture: they keep apart from any colour a child paints under them.
engine::Button& FloatingIconButton(const std::string& name, engine::SceneObject& parent,
                                   const engine::Placement& place, char32_t icon);
// The dark edge's width of floating buttons and toggles, in units.
inline constexpr float kFloatingEdge = 3;
// Puts a picture where an icon button's or icon toggle's font icon is (for
// icons the font has nothing a child reads); without the picture the font
// icon stays. Returns the picture, or nullptr.
engine::Image* ShowPictureAsIcon(engine::SceneObject& control, engine::TextureHandle picture,
                                 float inset = 14);
// A rounded text button with press feedback, in the theme's primary colour.
engine::Button& PressTextButton(const std::string& name, engine::SceneObject& parent,
                                const engine::Placement& place, std::string text);
// A rounded box with a check mark, on or off, one touch target square.
engine::Toggle& CheckBox(const std::string& name, engine::SceneObject& parent,
                         const engine::Placement& place, bool on);
// A horizontal slider: track, fill and round handle; the slider is one touch
// target high (whatever place.size.y says) so that a finger finds it.
engine::Slider& FieldSlider(const std::string& name, engine::SceneObject& parent,
                            const engine::Placement& place, float minValue, float maxValue,
                            float value);
// A one-line text field with a placeholder.
engine::InputField& TextField(const std::string& name, engine::SceneObject& parent,
                              const engine::Placement& place, std::string placeholder);

}  // namespace app
