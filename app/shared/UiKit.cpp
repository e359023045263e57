/*
 * Builds the app's controls out of plain objects, shapes and texts, taking colours, sizes and
 * radii from the current theme. A builder reads the theme once, while it runs, so a control
 * already built does not follow a later change of theme. In the composite controls the outer
 * object carries the component that reacts to the finger, and the decorative shapes inside have
 * raycastTarget switched off so that presses reach it. Builders for pressable buttons finish with
 * AddPressFeedback, which rewrites the pivot and position of the object they placed.
 */
#include "app/shared/UiKit.h"

#include "app/shared/ButtonAnimation.h"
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
#include "engine/ui/UiFactory.h"

namespace app {

using engine::At;
using engine::Color;
using engine::Placement;
using engine::SceneObject;
using engine::Theme;
using engine::UiFill;
using engine::UiObject;

SceneObject& AddEventSystem(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("EventSystem");
    object.AddComponent<engine::EventSystem>();
    return object;
}

SceneObject& AddScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder,
                             const engine::CanvasScaling& scaling) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::CanvasScaler>().scaling = scaling;
    return object;
}

engine::CanvasScaling FitInside(engine::Vector2 landscape, engine::Vector2 portrait) {
    engine::CanvasScaling scaling;
    scaling.referenceResolution = landscape;
    scaling.portraitReferenceResolution = portrait;
    scaling.screenMatchMode = engine::ScreenMatchMode::Expand;
    return scaling;
}

engine::Image& AddCard(SceneObject& object, Color color) {
    return engine::AddShape(object, color, engine::ImageShape::RoundedRect,
                            Theme::Current().cornerRadius);
}

engine::Image& AddField(SceneObject& object, Color color) {
    return engine::AddShape(object, color, engine::ImageShape::RoundedRect,
                            Theme::Current().smallCornerRadius);
}

// Moving a pivot alone would shift the rectangle, so the position first moves by the distance from
// the old pivot to the middle. With a pivot of (0, 1), a 96 x 64 control moves by (48, -32). This
// must come before the pivot is overwritten. It takes sizeDelta for the real size, which holds
// only while the anchors coincide; a stretched object would be moved wrongly.
ButtonAnimation& AddPressFeedback(SceneObject& object) {
    engine::RectTransform& r = engine::RectTransform::Of(object);
    r.anchoredPosition = r.anchoredPosition + engine::Vector2{(0.5f - r.pivot.x) * r.sizeDelta.x,
                                                              (0.5f - r.pivot.y) * r.sizeDelta.y};
    r.pivot = {0.5f, 0.5f};
    return object.AddComponent<ButtonAnimation>();
}

engine::Text& Caption(SceneObject& parent, const std::string& text, const Placement& place,
                      engine::TextAnchor alignment) {
    const Theme& theme = Theme::Current();
    SceneObject& object = UiObject(text.empty() ? "Number" : text, parent, place);
    return engine::AddLineText(object, text, theme.bodySize, theme.text, alignment);
}

engine::Button& PressIconButton(const std::string& name, SceneObject& parent,
                                const Placement& place, char32_t icon) {
    const Theme& theme = Theme::Current();
    SceneObject& face = UiObject(name, parent, place);
    AddCard(face, theme.primary);
    engine::UiIcon(face, icon, theme.iconSize, theme.textOnPrimary);
    AddPressFeedback(face);
    return face.AddComponent<engine::Button>();
}

engine::Button& FloatingIconButton(const std::string& name, SceneObject& parent,
                                   const Placement& place, char32_t icon) {
    const Theme& theme = Theme::Current();
    SceneObject& edge = UiObject(name, parent, place);
    AddCard(edge, theme.text);
    // The edge is a full card in the text colour, and the face covers all but a rim of
    // kFloatingEdge units. The face's corner radius is smaller by the same amount, so both curves
    // share a centre and the rim keeps its width round the corners.
    SceneObject& face = engine::UiFill("Face", edge, kFloatingEdge);
    engine::Image& faceImage = engine::AddShape(
        face, theme.primary, engine::ImageShape::RoundedRect, theme.cornerRadius - kFloatingEdge);
    faceImage.raycastTarget = false;
    engine::UiIcon(face, icon, theme.iconSize, theme.textOnPrimary);
    // The feedback goes on the edge, the parent, so that face and icon shrink along with it.
    AddPressFeedback(edge);
    engine::Button& button = edge.AddComponent<engine::Button>();
    button.targetGraphic = &faceImage;  // the press tints the face, not its edge
    return button;
}

// Looks for a text on an object named "Icon", so it depends on that name. The picture becomes a
// child of the icon's parent, not of the icon, because the icon is switched off and would hide its
// children. A null picture returns before anything is touched, and a control without such an icon
// also gives nullptr.
engine::Image* ShowPictureAsIcon(SceneObject& control, engine::TextureHandle picture, float inset) {
    if (!picture) return nullptr;
    for (engine::Text* text : control.GetComponentsInChildren<engine::Text>(true)) {
        SceneObject& icon = text->gameObject();
        if (icon.name() != "Icon" || !icon.parent()) continue;
        icon.SetActive(false);
        return &engine::AddPicture(UiFill("Picture", *icon.parent(), inset), std::move(picture));
    }
    return nullptr;
}

engine::Button& PressTextButton(const std::string& name, SceneObject& parent,
                                const Placement& place, std::string text) {
    const Theme& theme = Theme::Current();
    SceneObject& face = UiObject(name, parent, place);
    AddCard(face, theme.primary);
    engine::UiLabel(face, std::move(text), theme.bodySize, theme.textOnPrimary);
    AddPressFeedback(face);
    return face.AddComponent<engine::Button>();
}

engine::Toggle& CheckBox(const std::string& name, SceneObject& parent, const Placement& place,
                         bool on) {
    const Theme& theme = Theme::Current();
    SceneObject& box = UiObject(name, parent, place);
    AddField(box, theme.field);
    // The mark is inset by twice the border on each side: with a border of 4, a box of 64 gets a
    // mark of 48.
    SceneObject& mark = UiFill("Checkmark", box, theme.borderWidth * 2);
    engine::Image& check = AddField(mark, theme.success);
    check.raycastTarget = false;
    engine::Toggle& toggle = box.AddComponent<engine::Toggle>();
    toggle.graphic = &check;
    // Sets the starting state without raising a change, as nobody has tapped yet.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& FieldSlider(const std::string& name, SceneObject& parent, const Placement& place,
                            float minValue, float maxValue, float value) {
    const Theme& theme = Theme::Current();
    // The strip's height also sets the handle's width and the inset at both ends, so a higher
    // strip leaves the handle less way to travel.
    const float height = place.size.y;
    SceneObject& object = UiObject(name, parent, place);
    // The whole strip catches the finger; the track drawn is 24 high.
    engine::AddShape(object, {1, 1, 1, 0});
    SceneObject& track = UiFill("Track", object);
    engine::RectTransform& t = engine::RectTransform::Of(track);
    // Trims the track equally at top and bottom: a strip of 64 loses 20 at each, which leaves 24.
    // Below 24 the offsets change sign and the track stands out over the strip.
    t.SetOffsetMin({0, height / 2 - 12});
    t.SetOffsetMax({0, -(height / 2 - 12)});
    AddField(track, theme.field).raycastTarget = false;
    SceneObject& fill = UiFill("Fill", track);
    AddField(fill, theme.primary).raycastTarget = false;
    // Inset by half a handle, so that the handle stays over the strip at both ends.
    SceneObject& handleArea = UiFill("Handle Slide Area", object);
    // In a strip of 352 x 64 the area runs from 32 to 320, so a handle 64 wide, centred on either
    // end, just touches the strip's edge.
    engine::RectTransform& area = engine::RectTransform::Of(handleArea);
    area.SetOffsetMin({height / 2, 0});
    area.SetOffsetMax({-height / 2, 0});
    SceneObject& handle =
        UiObject("Handle", handleArea, {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {height, 0}});
    engine::AddShape(handle, theme.accent, engine::ImageShape::Circle).raycastTarget = false;
    engine::Slider& slider = object.AddComponent<engine::Slider>();
    // The press tints the fill; the strip's own shape is fully transparent.
    slider.targetGraphic = fill.GetComponent<engine::Image>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // The limits go in before the value, which has meaning only between them. It is set without
    // notifying, so building a slider does not look like a drag.
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.SetValueWithoutNotify(value);
    return slider;
}

engine::InputField& TextField(const std::string& name, SceneObject& parent, const Placement& place,
                              std::string placeholder) {
    const Theme& theme = Theme::Current();
    SceneObject& box = UiObject(name, parent, place);
    AddField(box, theme.field);
    SceneObject& area = UiFill("Text Area", box, theme.padding / 2);
    engine::Text& hint = engine::UiLabel(area, std::move(placeholder), theme.bodySize,
                                         {theme.text.r, theme.text.g, theme.text.b, 0.45f},
                                         engine::TextAnchor::MiddleLeft);
    // Both labels are made by UiLabel in the same area, so the hint is renamed to tell them apart.
    hint.owner().SetName("Placeholder");
    engine::Text& text =
        engine::UiLabel(area, "", theme.bodySize, theme.text, engine::TextAnchor::MiddleLeft);
    // The field has one line, so a long entry must not break into a second.
    text.wrap = false;
    // Selection under the caret; both show only while the field is focused.
    engine::Image& selection =
        engine::AddShape(UiFill("Selection", text.owner()),
                         {theme.primary.r, theme.primary.g, theme.primary.b, 0.35f});
    engine::Image& caret = engine::AddShape(UiFill("Caret", text.owner()), theme.text);
    engine::RectTransform::Of(caret.owner()).sizeDelta = {3, 0};
    // Both marks start disabled, so a field that has not been focused shows neither, and they let
    // presses through to the box.
    for (engine::Image* mark : {&selection, &caret}) {
        mark->raycastTarget = false;
        mark->SetEnabled(false);
    }
    engine::InputField& field = box.AddComponent<engine::InputField>();
    // The field works on these four children, so each must be handed over; the selection and caret
    // hang under the text and move with it.
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caret = &caret;
    field.selection = &selection;
    return field;
}

}  // namespace app
