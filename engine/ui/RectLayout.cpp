/*
 * Turns anchors, pivot and sizes into rectangles, and converts between corner offsets and the
 * stored position and size. The getters derive a corner from sizeDelta and pivot; the setters read
 * the opposite corner and solve both fields again. PlaceRect resolves the values against a parent
 * rectangle.
 */
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 p, Vector2 q) {
    return {p.x * q.x, p.y * q.y};
}
Vector2 OneMinus(Vector2 p) {
    return {1 - p.x, 1 - p.y};
}

}  // namespace

Vector2 RectLayout::OffsetMin() const {
    return anchoredPosition - Mul(sizeDelta, pivot);
}

Vector2 RectLayout::OffsetMax() const {
    return anchoredPosition + Mul(sizeDelta, OneMinus(pivot));
}

void RectLayout::SetOffsetMin(Vector2 offsetMin) {
    // Read first, because OffsetMax depends on the fields overwritten below.
    const Vector2 keep = OffsetMax();
    sizeDelta = keep - offsetMin;
    anchoredPosition = offsetMin + Mul(sizeDelta, pivot);
}

void RectLayout::SetOffsetMax(Vector2 offsetMax) {
    const Vector2 keep = OffsetMin();
    sizeDelta = offsetMax - keep;
    anchoredPosition = keep + Mul(sizeDelta, pivot);
}

PlacedRect PlaceRect(const Rect& parent, const RectLayout& l) {
    const Vector2 parentMin{parent.x, parent.y};
    const Vector2 parentSize{parent.width, parent.height};
    const Vector2 span = l.anchorMax - l.anchorMin;
    PlacedRect out;
    out.size = Mul(span, parentSize) + l.sizeDelta;
    // The pivot's share of the anchor span: anchors 0 and 1 with pivot 0.25 give 0.25 of the
    // parent.
    const Vector2 pivotAnchor = l.anchorMin + Mul(span, l.pivot);
    out.pivotPosition = parentMin + Mul(pivotAnchor, parentSize) + l.anchoredPosition;
    const Vector2 localMin = Mul(l.pivot, out.size) * -1.0f;
    out.local = {localMin.x, localMin.y, out.size.x, out.size.y};
    out.inParent = {out.pivotPosition.x + localMin.x, out.pivotPosition.y + localMin.y, out.size.x,
                    out.size.y};
    return out;
}

}  // namespace engine
