#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
class Button;
class Toggle;
class Slider;
class InputField;
}  // namespace engine

namespace app {

// Builders for the app's screens, in the theme's look (engine::Theme). Each
// adds objects under `parent`; sizes are canvas units of the 1280 x 800
// reference screen. They work while a scene is being built and in a running one.

// The event system of a scene (one per scene).
engine::SceneObject& AddEventSystem(engine::Scene& scene);
// A screen canvas scaled from the reference resolution; higher orders lie on top.
engine::SceneObject& AddScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);

// A rectangle of `size` whose pivot sits on the parent's point `anchor`
// (fractions, (0,0) bottom-left), moved by `offset`.
engine::SceneObject& AddRect(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 offset, engine::Vector2 size);
// A rectangle covering the parent, `inset` units in from each edge.
engine::SceneObject& AddStretched(engine::SceneObject& parent, std::string name, float inset = 0);

engine::Image& AddImage(engine::SceneObject& object, engine::Color color,
                        engine::ImageShape shape = engine::ImageShape::RoundedRect);
// A label filling the parent (centred unless told).
engine::Text& AddLabel(engine::SceneObject& parent, std::string text, int fontSize,
                       engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An icon of the icon font (engine/ui/Icons.h) filling the parent.
engine::Text& AddIcon(engine::SceneObject& parent, char32_t icon, engine::Color color);

// A rounded button of `size` with an icon on it (and a press animation and
// click sound); its colour is the theme's primary unless told.
engine::Button& AddIconButton(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 offset, engine::Vector2 size, char32_t icon);
// A rounded button with a text on it.
engine::Button& AddTextButton(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 offset, engine::Vector2 size, std::string text);
// A rounded box with a check mark, on or off.
engine::Toggle& AddToggle(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                          engine::Vector2 offset, bool on);
// A horizontal slider: track, fill and round handle; the track is 64 high so
// that a finger finds it.
engine::Slider& AddSlider(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                          engine::Vector2 offset, float width, float minValue, float maxValue,
                          float value);
// A one-line text field with a placeholder.
engine::InputField& AddInputField(engine::SceneObject& parent, std::string name,
                                  engine::Vector2 anchor, engine::Vector2 offset,
                                  engine::Vector2 size, std::string placeholder);

}  // namespace app
