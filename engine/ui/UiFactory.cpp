/*
 * Builds ready-made controls out of scene objects, images and labels, styled from the current
 * theme. UiObject places a box of fixed size and UiFill one that stretches with its parent; the
 * larger builders nest these, then add the Button, Toggle or Slider to the outermost object.
 * Decorative parts have raycastTarget turned off, so that pointers reach the control's own image.
 * Objects are created under the given parent, and callers get references to components they do not
 * own.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace engine {

SceneObject& UiObject(const std::string& name, SceneObject& parent, const Placement& place) {
    SceneObject& object = Engine::CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = r.anchorMax = place.anchor;
    r.pivot = place.pivot;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
    return object;
}

SceneObject& UiFill(const std::string& name, SceneObject& parent, float inset) {
    SceneObject& object = Engine::CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    // With anchors at the parent's corners, sizeDelta is added to the parent's size, so each side
    // loses one inset: an inset of 6 in a 96 wide parent leaves 84.
    r.sizeDelta = {-2 * inset, -2 * inset};
    return object;
}

Image& AddImage(SceneObject& object, Color color, ImageShape shape, float cornerRadius) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = cornerRadius;
    return image;
}

Text& AddLabel(SceneObject& object, const std::string& text, int fontSize, Color color,
               TextAnchor alignment) {
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.font = Theme::Current().bodyFont;
    label.bold = true;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.wrap = false;
    // A label over a button must not take the press meant for the button.
    label.raycastTarget = false;
    return label;
}

Text& AddIcon(SceneObject& parent, char32_t icon, int size, Color color) {
    SceneObject& object = UiFill("Icon", parent);
    Text& label = AddLabel(object, IconText(icon), size, color);
    // Replaces the body font and bold that AddLabel has just set, as the icon's code point is to
    // be drawn from the icon family.
    label.font = kIconFamily;
    label.bold = false;
    return label;
}

Button& IconButton(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor) {
    const Theme& theme = Theme::Current();
    SceneObject& object = UiObject(name, parent, place);
    AddImage(object, background, ImageShape::RoundedRect, theme.cornerRadius);
    AddIcon(object, icon, theme.iconSize, iconColor);
    return object.AddComponent<Button>();
}

Toggle& IconToggle(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor) {
    const Theme& theme = Theme::Current();
    SceneObject& object = UiObject(name, parent, place);
    // The hit area stays while the ring comes and goes with the toggle.
    AddImage(object, {1, 1, 1, 0});
    SceneObject& ring = UiFill("Ring", object);
    Image& ringImage = AddImage(ring, theme.accent, ImageShape::RoundedRect, theme.cornerRadius);
    ringImage.raycastTarget = false;
    // The face is inset by 4 * 1.5 = 6 units with the default theme, which leaves a rim of that
    // width for the ring to show around it. Its corner radius is reduced as well, from 24 to 20,
    // to follow the ring's curve.
    SceneObject& face = UiFill("Face", object, theme.borderWidth * 1.5f);
    Image& faceImage = AddImage(face, background, ImageShape::RoundedRect, theme.cornerRadius - 4);
    faceImage.raycastTarget = false;
    AddIcon(face, icon, theme.iconSize, iconColor);
    Toggle& toggle = object.AddComponent<Toggle>();
    // A new Toggle is on, and setting graphic does not refresh it; the ring follows from the next
    // change of state or enable.
    toggle.graphic = &ringImage;
    toggle.targetGraphic = &faceImage;
    return toggle;
}

Slider& MakeSlider(const std::string& name, SceneObject& parent, const Placement& place,
                   Color fill) {
    SceneObject& object = UiObject(name, parent, place);
    // The slider's own image is a transparent hit area over the whole height.
    AddImage(object, {1, 1, 1, 0});
    // The sizes below derive from the slider's height. At 400 x 80 the track is 20 high and the
    // handle 80 wide, so the handle's centre travels from 40 to 360. The width has to exceed the
    // height for any travel to remain.
    const float trackHeight = place.size.y / 4;
    SceneObject& track = UiObject(
        "Track", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {place.size.x, trackHeight}});
    AddImage(track, {0.85f, 0.85f, 0.88f, 1}, ImageShape::RoundedRect, trackHeight / 2)
        .raycastTarget = false;
    // The fill ends under the handle's centre: it runs over the handle's range
    // (inset by half a handle) after a fixed cap at the start of the track.
    const float handle = place.size.y;
    // At 400 x 80 the cap is 40 + 10 = 50 wide. Its rounded right end covers 40 to 50, past the
    // point where the square-ended fill starts at 40, so the two join without a notch.
    SceneObject& cap =
        UiObject("Fill Cap", track,
                 {{0, 0.5f}, {0, 0.5f}, {0, 0}, {handle / 2 + trackHeight / 2, trackHeight}});
    AddImage(cap, fill, ImageShape::RoundedRect, trackHeight / 2).raycastTarget = false;
    SceneObject& range = UiFill("Fill Range", track);
    RectTransform::Of(range).sizeDelta = {-handle, 0};
    SceneObject& fillArea = UiFill("Fill Area", range);
    AddImage(fillArea, fill).raycastTarget = false;
    // The handle moves over an area inset by half its width, so it never leaves the track.
    SceneObject& handleArea = UiFill("Handle Area", object);
    // Must match the inset of the fill range, or the fill's end would drift away from the handle's
    // centre.
    RectTransform::Of(handleArea).sizeDelta = {-handle, 0};
    SceneObject& knob = UiFill("Handle", handleArea);
    RectTransform::Of(knob).sizeDelta = {handle, 0};  // the slider sets its anchors
    AddImage(knob, {1, 1, 1, 1}, ImageShape::Circle).raycastTarget = false;
    // An inset of a fifth on each side leaves a dot three fifths of the handle's width: 48 for a
    // handle of 80.
    SceneObject& dot = UiFill("Dot", knob, handle * 0.2f);
    AddImage(dot, fill, ImageShape::Circle).raycastTarget = false;
    Slider& slider = object.AddComponent<Slider>();
    // The slider drives only these two rectangles; the cap and the track keep their size whatever
    // the value.
    slider.fillRect = &fillArea;
    slider.handleRect = &knob;
    return slider;
}

}  // namespace engine
