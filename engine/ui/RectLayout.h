#pragma once

#include "engine/base/Math.h"

namespace engine {

// The layout values of a UI rectangle relative to its parent's rectangle, in
// canvas units with y pointing up. Anchors are fractions of the parent's
// rectangle; the pivot is a fraction of the own rectangle and is the point
// that anchoredPosition places, and that rotation and scale turn around.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};  // size minus the anchors' span
    Vector2 pivot{0.5f, 0.5f};

    // Corners relative to the anchor corners: lower-left from anchorMin,
    // upper-right from anchorMax. Setting one keeps the other corner in place.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offsetMin);
    void SetOffsetMax(Vector2 offsetMax);

    bool operator==(const RectLayout&) const = default;
};

// A rectangle placed inside its parent's rectangle (both in parent space).
struct PlacedRect {
    Vector2 pivotPosition;  // where the pivot lands in the parent
    Vector2 size;
    Rect inParent;  // before rotation and scale
    // The rectangle in its own space, the pivot at the origin.
    Rect local;
};

// parentRect is the parent's rectangle in the parent's own space.
PlacedRect PlaceRect(const Rect& parentRect, const RectLayout& layout);

}  // namespace engine
