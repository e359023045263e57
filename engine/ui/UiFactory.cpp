/*
 * Builds UI objects from code by creating scene objects, setting their anchors, pivot and size,
 * and adding images, texts and controls. A Placement pins a rectangle to one point of its parent,
 * while fills and bands stretch with the parent. The larger builders stack these pieces: a
 * control's own object carries the image that takes taps, and the pictures and icons inside it
 * have raycastTarget off so that they don't get in the way. Fonts, radii and icon sizes come from
 * Theme::Current() at the time of the call.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace engine {

Placement At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, position, size};
}

Placement TopLeft(float x, float y, float w, float h) {
    // Canvas y runs up, so the distance down is negated. In a parent 200 high, y = 56 and h = 64
    // put the top edge at 144 and the bottom at 80.
    return {{0, 1}, {0, 1}, {x, -y}, {w, h}};
}

SceneObject& Place(SceneObject& object, const Placement& place) {
    RectTransform& r = RectTransform::Of(object);
    // With both anchors on one point the parent's size adds nothing, so sizeDelta below is the
    // size itself.
    r.anchorMin = r.anchorMax = place.anchor;
    r.pivot = place.pivot;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
    return object;
}

SceneObject& UiObject(const std::string& name, SceneObject& parent, const Placement& place) {
    return Place(Engine::CreateObject(name, &parent), place);
}

SceneObject& UiFill(const std::string& name, SceneObject& parent, float inset) {
    SceneObject& object = Engine::CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    // With the anchors at opposite corners sizeDelta is added to the parent's size, and the
    // central pivot shares the loss between both sides: inset 8 in a 400 x 200 parent leaves 384 x
    // 184.
    r.sizeDelta = {-2 * inset, -2 * inset};
    return object;
}

SceneObject& UiBand(const std::string& name, SceneObject& parent, float edge, float height) {
    SceneObject& object = Engine::CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(object);
    r.anchorMin = {0, edge};
    r.anchorMax = {1, edge};
    // The pivot sits on the same edge as the anchors, so the band grows into the parent: edge 1
    // and height 112 in a parent 200 high cover 88 to 200.
    r.pivot = {0.5f, edge};
    r.sizeDelta = {0, height};
    return object;
}

Image& AddShape(SceneObject& object, Color color, ImageShape shape, float cornerRadius) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& AddPicture(SceneObject& object, TextureHandle texture) {
    Image& image = object.AddComponent<Image>();
    image.texture = std::move(texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Text& AddText(SceneObject& object, std::string text, int fontSize, Color color,
              TextAnchor alignment) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.font = Theme::Current().bodyFont;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

Text& AddLineText(SceneObject& object, std::string text, int fontSize, Color color,
                  TextAnchor alignment) {
    Text& label = AddText(object, std::move(text), fontSize, color, alignment);
    label.bold = true;
    label.wrap = false;
    return label;
}

Text& UiLabel(SceneObject& parent, std::string text, int fontSize, Color color,
              TextAnchor alignment) {
    return AddText(UiFill("Label", parent), std::move(text), fontSize, color, alignment);
}

Text& UiIcon(SceneObject& parent, char32_t icon, int size, Color color) {
    Text& label = AddText(UiFill("Icon", parent), IconText(icon), size, color);
    // AddText has just set the body font, so the icon font must be assigned after it.
    label.font = Theme::Current().iconFont;
    label.wrap = false;
    return label;
}

Button& IconButton(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor) {
    const Theme& theme = Theme::Current();
    SceneObject& object = UiObject(name, parent, place);
    // This image keeps its raycastTarget as created, so it is what a tap on the button hits; the
    // icon above it lets taps through.
    AddShape(object, background, ImageShape::RoundedRect, theme.cornerRadius);
    UiIcon(object, icon, theme.iconSize, iconColor);
    return object.AddComponent<Button>();
}

Toggle& IconToggle(const std::string& name, SceneObject& parent, const Placement& place,
                   char32_t icon, Color background, Color iconColor, float edge) {
    const Theme& theme = Theme::Current();
    SceneObject& object = UiObject(name, parent, place);
    // The hit area stays while the ring comes and goes with the toggle.
    AddShape(object, {1, 1, 1, 0});
    SceneObject& ring = UiFill("Ring", object);
    Image& ringImage = AddShape(ring, theme.text, ImageShape::RoundedRect, theme.cornerRadius);
    ringImage.raycastTarget = false;
    // The face leaves this much of the ring visible all round. Each inner radius shrinks by the
    // same distance to keep the corners concentric: with radius 24 and border 4 the inset is 6 and
    // the face radius 18, and an edge of 2 gives the fill 16.
    const float inset = theme.borderWidth * 1.5f;
    SceneObject* face = &UiFill("Face", object, inset);
    // With an edge, "Face" becomes the dark rim and the pointer moves on to "Fill", so the
    // background and icon below go on the innermost object either way.
    if (edge > 0) {
        AddShape(*face, theme.text, ImageShape::RoundedRect, theme.cornerRadius - inset)
            .raycastTarget = false;
        face = &UiFill("Fill", *face, edge);
    }
    Image& faceImage =
        AddShape(*face, background, ImageShape::RoundedRect, theme.cornerRadius - inset - edge);
    faceImage.raycastTarget = false;
    UiIcon(*face, icon, theme.iconSize, iconColor);
    Toggle& toggle = object.AddComponent<Toggle>();
    // The toggle shows and hides the ring only; targetGraphic names the coloured face because the
    // object's own image is transparent.
    toggle.graphic = &ringImage;
    toggle.targetGraphic = &faceImage;
    return toggle;
}

Slider& MakeSlider(const std::string& name, SceneObject& parent, const Placement& place,
                   Color fill) {
    SceneObject& object = UiObject(name, parent, place);
    // The slider's own image is a transparent hit area over the whole height.
    AddShape(object, {1, 1, 1, 0});
    // All proportions come from place.size, so it must be the real size, wider than it is high.
    // For 400 x 64 the track is 16 high, the handle 64 wide and its range 400 - 64 = 336.
    const float trackHeight = place.size.y / 4;
    SceneObject& track = UiObject(
        "Track", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {place.size.x, trackHeight}});
    AddShape(track, {0.85f, 0.85f, 0.88f, 1}, ImageShape::RoundedRect, trackHeight / 2)
        .raycastTarget = false;
    // The fill ends under the handle's centre: it runs over the handle's range
    // (inset by half a handle) after a fixed cap at the start of the track.
    const float handle = place.size.y;
    // The extra half track height is the cap's rounded right end. At 400 x 64 the cap is 40 wide
    // and still at full height at 32, just where the square-ended fill starts, so no notch shows
    // between them.
    SceneObject& cap =
        UiObject("Fill Cap", track,
                 {{0, 0.5f}, {0, 0.5f}, {0, 0}, {handle / 2 + trackHeight / 2, trackHeight}});
    AddShape(cap, fill, ImageShape::RoundedRect, trackHeight / 2).raycastTarget = false;
    SceneObject& range = UiFill("Fill Range", track);
    RectTransform::Of(range).sizeDelta = {-handle, 0};
    SceneObject& fillArea = UiFill("Fill Area", range);
    AddShape(fillArea, fill).raycastTarget = false;
    // The handle moves over an area inset by half its width, so it never leaves the track.
    SceneObject& handleArea = UiFill("Handle Area", object);
    RectTransform::Of(handleArea).sizeDelta = {-handle, 0};
    SceneObject& knob = UiFill("Handle", handleArea);
    // Once both anchors share one x, the width is exactly `handle` while the height still
    // stretches with the area, which keeps the circle round.
    RectTransform::Of(knob).sizeDelta = {handle, 0};  // the slider sets its anchors
    AddShape(knob, {1, 1, 1, 1}, ImageShape::Circle).raycastTarget = false;
    SceneObject& dot = UiFill("Dot", knob, handle * 0.2f);
    AddShape(dot, fill, ImageShape::Circle).raycastTarget = false;
    Slider& slider = object.AddComponent<Slider>();
    // The slider moves these two rectangles. Both lie in areas of equal width, so at half of a 400
    // x 64 slider the fill ends at 32 + 168 = 200, under the handle's centre.
    slider.fillRect = &fillArea;
    slider.handleRect = &knob;
    return slider;
}

}  // namespace engine
