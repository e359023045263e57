/*
 * Builds UI objects in layers: AddRect and AddStretched create and place an object, AddImage and
 * AddLabel give it something to draw, and the control builders stack these before attaching the
 * interactive component. Decorative parts stop being raycast targets, so the pointer reaches the
 * image on the control's own object. The builders return what they made, and callers here use that
 * to override defaults such as the font, radius or name.
 */
#include "app/UiKit.h"

#include "app/ButtonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Icons.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Theme;
using engine::Vector2;

// A rounded, theme-coloured control face with press feedback.
SceneObject& AddControlFace(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                            Vector2 size, Color color) {
    SceneObject& object = AddRect(parent, std::move(name), anchor, offset, size);
    // Replaces the small radius that AddImage has just set with the larger control radius.
    AddImage(object, color).cornerRadius = Theme::Current().cornerRadius;
    object.AddComponent<ButtonAnimation>();
    return object;
}

}  // namespace

SceneObject& AddEventSystem(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("EventSystem");
    object.AddComponent<engine::EventSystem>();
    return object;
}

// Takes the scene instead of a parent, because the canvas is created without one; everything drawn
// on it is added below the returned object.
SceneObject& AddScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::CanvasScaler>();
    return object;
}

// Using the anchor as pivot too keeps a rectangle inside its parent at the edges: anchor {1, 1},
// offset {-16, -16} and size {64, 64} leave its top right corner 16 units in from the parent's.
// The size stays fixed when the parent is resized.
SceneObject& AddRect(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                     Vector2 size) {
    SceneObject& object = engine::Engine::CreateObject(std::move(name), &parent);
    engine::RectTransform& r = engine::RectTransform::Of(object);
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return object;
}

// The offsets are measured from the anchors, here the parent's opposite corners, so the upper one
// must be negative to move inward. An inset of 4 in a 100 x 50 parent gives 92 x 42, and the
// rectangle follows the parent when it is resized.
SceneObject& AddStretched(SceneObject& parent, std::string name, float inset) {
    SceneObject& object = engine::Engine::CreateObject(std::move(name), &parent);
    engine::RectTransform& r = engine::RectTransform::Of(object);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.SetOffsetMin({inset, inset});
    r.SetOffsetMax({-inset, -inset});
    return object;
}

// Leaves raycastTarget at its default, so callers that add a purely decorative image must clear it
// themselves.
engine::Image& AddImage(SceneObject& object, Color color, engine::ImageShape shape) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = Theme::Current().smallCornerRadius;
    return image;
}

// The text goes on a child object of its own, which lets the parent carry an image and lets
// several labels share one parent, as in AddInputField.
engine::Text& AddLabel(SceneObject& parent, std::string text, int fontSize, Color color,
                       engine::TextAnchor alignment) {
    engine::Text& label = AddStretched(parent, "Label").AddComponent<engine::Text>();
    label.text = std::move(text);
    label.font = Theme::Current().bodyFont;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    // Taps pass through to the control under the label.
    label.raycastTarget = false;
    return label;
}

// An icon is text in another font, so AddLabel does the setup and the name, font and wrapping are
// then replaced.
engine::Text& AddIcon(SceneObject& parent, char32_t icon, Color color) {
    engine::Text& label =
        AddLabel(parent, engine::IconText(icon), Theme::Current().iconSize, color);
    label.owner().SetName("Icon");
    label.font = Theme::Current().iconFont;
    label.wrap = false;
    return label;
}

engine::Button& AddIconButton(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                              Vector2 size, char32_t icon) {
    const Theme& theme = Theme::Current();
    SceneObject& face =
        AddControlFace(parent, std::move(name), anchor, offset, size, theme.primary);
    AddIcon(face, icon, theme.textOnPrimary);
    // The button sits on the face, whose image takes the press; the icon above it lets the pointer
    // through.
    return face.AddComponent<engine::Button>();
}

engine::Button& AddTextButton(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                              Vector2 size, std::string text) {
    const Theme& theme = Theme::Current();
    SceneObject& face =
        AddControlFace(parent, std::move(name), anchor, offset, size, theme.primary);
    AddLabel(face, std::move(text), theme.bodySize, theme.textOnPrimary);
    return face.AddComponent<engine::Button>();
}

engine::Toggle& AddToggle(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                          bool on) {
    const Theme& theme = Theme::Current();
    const float side = theme.minTouchSize;
    SceneObject& box = AddRect(parent, std::move(name), anchor, offset, {side, side});
    AddImage(box, theme.field);
    // Twice the border width on each side leaves a rim of the box visible around the mark.
    SceneObject& mark = AddStretched(box, "Checkmark", theme.borderWidth * 2);
    engine::Image& check = AddImage(mark, theme.success);
    check.raycastTarget = false;
    engine::Toggle& toggle = box.AddComponent<engine::Toggle>();
    // Set before the starting state, so that the state has a mark to act on.
    toggle.graphic = &check;
    // Building the control must not look like a change made by the user, so no listener is told.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& AddSlider(SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                          float width, float minValue, float maxValue, float value) {
    const Theme& theme = Theme::Current();
    const float height = theme.minTouchSize;
    SceneObject& object = AddRect(parent, std::move(name), anchor, offset, {width, height});
    // The whole 64-unit strip catches the finger; the track drawn is thinner.
    AddImage(object, {1, 1, 1, 0}, engine::ImageShape::Rectangle);
    SceneObject& track = AddStretched(object, "Track");
    engine::RectTransform& t = engine::RectTransform::Of(track);
    // Cutting height / 2 - 12 from the bottom and the top leaves a band of 24 whatever the height:
    // 64 gives two insets of 20.
    t.SetOffsetMin({0, height / 2 - 12});
    t.SetOffsetMax({0, -(height / 2 - 12)});
    AddImage(track, theme.field).raycastTarget = false;
    SceneObject& fill = AddStretched(track, "Fill");
    AddImage(fill, theme.primary).raycastTarget = false;
    // Inset by half a handle, so that the handle stays over the strip at both ends.
    SceneObject& handleArea = AddStretched(object, "Handle Slide Area");
    engine::RectTransform& area = engine::RectTransform::Of(handleArea);
    // For a width of 400 and a height of 64 the area runs from 32 to 368, so a handle 64 wide
    // reaches exactly 0 and 400 at the two ends.
    area.SetOffsetMin({height / 2, 0});
    area.SetOffsetMax({-height / 2, 0});
    SceneObject& handle = AddRect(handleArea, "Handle", {0, 0.5f}, {0, 0}, {height, 0});
    // AddRect made the left edge the pivot. Centring it puts the handle's middle on the value's
    // position, which the half-handle inset above relies on.
    engine::RectTransform::Of(handle).pivot = {0.5f, 0.5f};
    AddImage(handle, theme.accent, engine::ImageShape::Circle).raycastTarget = false;
    engine::Slider& slider = object.AddComponent<engine::Slider>();
    slider.targetGraphic = fill.GetComponent<engine::Image>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // The range goes in before the value, so the value is placed against the caller's limits: 5 in
    // 0 to 20 stands a quarter of the way along.
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    // Sets the starting value without a change event.
    slider.SetValueWithoutNotify(value);
    return slider;
}

engine::InputField& AddInputField(SceneObject& parent, std::string name, Vector2 anchor,
                                  Vector2 offset, Vector2 size, std::string placeholder) {
    const Theme& theme = Theme::Current();
    SceneObject& box = AddRect(parent, std::move(name), anchor, offset, size);
    AddImage(box, theme.field);
    // The placeholder and the typed text both fill this area with the same size and alignment, so
    // the text appears exactly where the hint stood.
    SceneObject& area = AddStretched(box, "Text Area", theme.padding / 2);
    engine::Text& hint =
        AddLabel(area, std::move(placeholder), theme.bodySize,
                 {theme.text.r, theme.text.g, theme.text.b, 0.45f}, engine::TextAnchor::MiddleLeft);
    // Both labels are created under the name "Label"; renaming this one tells them apart.
    hint.owner().SetName("Placeholder");
    engine::Text& text =
        AddLabel(area, "", theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft);
    // Keeps the entry on one line however long it grows.
    text.wrap = false;
    // Selection under the caret; both show only while the field is focused.
    engine::Image& selection = AddImage(AddStretched(text.owner(), "Selection"),
                                        {theme.primary.r, theme.primary.g, theme.primary.b, 0.35f},
                                        engine::ImageShape::Rectangle);
    // A child of the text object, like the selection, so both marks move with the text.
    engine::Image& caret =
        AddImage(AddStretched(text.owner(), "Caret"), theme.text, engine::ImageShape::Rectangle);
    engine::RectTransform::Of(caret.owner()).sizeDelta = {3, 0};
    for (engine::Image* mark : {&selection, &caret}) {
        // A tap on either mark must still reach the box, which carries the field.
        mark->raycastTarget = false;
        mark->SetEnabled(false);
    }
    engine::InputField& field = box.AddComponent<engine::InputField>();
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caret = &caret;
    field.selection = &selection;
    return field;
}

}  // namespace app
