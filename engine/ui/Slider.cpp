/*
 * Keeps a number in range, turns pointer positions into it and lays the fill and handle out by
 * anchors. Pointer events go through SetFromPointer and SetValue into Set, the one method that
 * writes value_, which updates the visuals and then notifies. Since the range and direction are
 * public fields, reads clamp again and each late update lays the parts out anew.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::value() const {
    return ClampSliderValue(Range(), value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return NormalizedSliderValue(Range(), value());
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(SliderValueFromNormalized(Range(), normalized));
}

void Slider::Set(float value, bool notify) {
    // The clamped value is compared, not the raw value_: a kept 8 with maxValue lowered to 5
    // already reads as 5, so setting 5 reports nothing.
    const float before = this->value();
    value_ = ClampSliderValue(Range(), value);
    UpdateVisuals();
    // Listeners run last, when value() and the anchors already agree with what they are told.
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vector2 screen) {
    // The handle's middle travels over its parent's rectangle (inset by half
    // a handle, so that it stays on the track): the pointer maps onto that,
    // and the handle drawn at the end of the track is the slider's maximum.
    const SceneObject* handleParent = handleRect ? handleRect->parent() : nullptr;
    const SceneObject& area = handleParent ? *handleParent : owner();
    const Rect track = LocalRect(area);
    const Vector2 p = ScreenToLocal(area, screen);
    const float left = track.x, right = track.x + track.width;
    const float bottom = track.y, top = track.y + track.height;
    switch (direction) {
        case Direction::LeftToRight:
            SetValue(SliderValueAt(Range(), left, right, p.x));
            break;
        case Direction::RightToLeft:
            // Swapping the ends reverses the value: on a track from 0 to 200 with range 0 to 10, x
            // = 50 gives 7.5 here and 2.5 left to right.
            SetValue(SliderValueAt(Range(), right, left, p.x));
            break;
        case Direction::BottomToTop:
            SetValue(SliderValueAt(Range(), bottom, top, p.y));
            break;
        case Direction::TopToBottom:
            SetValue(SliderValueAt(Range(), top, bottom, p.y));
            break;
    }
}

void Slider::VisitRefs(RefVisitor& visit) {
    visit(targetGraphic);
    visit(fillRect);
    visit(handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnLateUpdate() {
    Selectable::OnLateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    auto along = [&](Vector2& v, float t) { (horizontal ? v.x : v.y) = t; };
    if (SceneObject* fill = fillRect.get()) {
        RectTransform& r = RectTransform::Of(*fill);
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        along(r.anchorMin, reversed ? 1 - n : 0);
        along(r.anchorMax, reversed ? 1 : n);
    }
    if (SceneObject* handle = handleRect.get()) {
        RectTransform& r = RectTransform::Of(*handle);
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        // Equal anchors pin the handle to one point along the track, while across it they span the
        // parent's full extent.
        along(r.anchorMin, reversed ? 1 - n : n);
        along(r.anchorMax, reversed ? 1 - n : n);
    }
}

}  // namespace engine
