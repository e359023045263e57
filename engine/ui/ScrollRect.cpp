/*
 * Scrolls a content object under a view by turning drags and leftover speed into an anchored
 * position. Starting a drag cancels the glide, drag events feed the axes, and once the drag ends
 * the late update lets them coast. Offsets live in x_ and y_, limited by the current sizes, and
 * PlaceContent writes them to the content.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float CanvasScale(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace

Vector2 ScrollRect::MaxOffset() const {
    if (!content) return {};
    const Rect view = LocalRect(owner());
    const Rect inner = LocalRect(*content);
    return {MaxScrollOffset(view.width, inner.width), MaxScrollOffset(view.height, inner.height)};
}

void ScrollRect::SetOffset(Vector2 offset) {
    const Vector2 max = MaxOffset();
    // The zero velocity stops a glide in progress, so it cannot carry the content away from the
    // new offset.
    x_ = {std::clamp(offset.x, 0.0f, max.x), 0};
    y_ = {std::clamp(offset.y, 0.0f, max.y), 0};
    PlaceContent();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    x_.velocity = y_.velocity = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const float scale = CanvasScale(owner());
    const Vector2 max = MaxOffset();
    const float dt = Time::unscaledDeltaTime();
    // Content follows the finger: moving left or up scrolls further in.
    if (horizontal) DragScroll(x_, -data.delta.x / scale, dt, max.x);
    // Screen pixels become canvas units: 20 pixels at scale 2 scroll 10.
    if (vertical) DragScroll(y_, data.delta.y / scale, dt, max.y);
    PlaceContent();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnLateUpdate() {
    // Gliding during a drag would move the content a second time.
    if (!dragging_) {
        const Vector2 max = MaxOffset();
        const float dt = Time::unscaledDeltaTime();
        StepFling(x_, dt, max.x, decelerationRate);
        StepFling(y_, dt, max.y, decelerationRate);
    }
    PlaceContent();
}

void ScrollRect::PlaceContent() {
    if (!content) return;
    RectTransform& r = RectTransform::Of(*content);
    // Equal anchors leave sizeDelta as the full size, and with y pointing up a positive y offset
    // lifts the content.
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.anchoredPosition = {horizontal ? -x_.offset : r.anchoredPosition.x,
                          vertical ? y_.offset : r.anchoredPosition.y};
}

}  // namespace engine
