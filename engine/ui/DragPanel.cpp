/*
 * Moves a panel by pointer deltas and pushes it back within its parent's rectangle. Move clamps
 * right after each drag step, and OnLateUpdate clamps again without needing a drag, which catches
 * a parent that has changed size. Neither does anything while there is no target.
 */
#include "engine/ui/DragPanel.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void DragPanel::Move(const PointerEventData& data) {
    SceneObject* panel = target.get();
    if (!panel) return;
    const Canvas* canvas = panel->GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    if (!(scale > 0)) return;
    RectTransform& r = RectTransform::Of(*panel);
    // The delta is in screen pixels, the position in canvas units: at scale 2, a drag of 30 pixels
    // moves the panel 15 units.
    r.anchoredPosition = r.anchoredPosition + data.delta * (1 / scale);
    KeepInsideParent(*panel);
}

void DragPanel::OnLateUpdate() {
    if (SceneObject* panel = target.get()) KeepInsideParent(*panel);
}

void KeepInsideParent(SceneObject& panel) {
    const SceneObject* parent = panel.parent();
    RectTransform* layout = RectTransform::Find(panel);
    if (!parent || !layout) return;
    const Rect bounds = LocalRect(*parent);
    Rect local;
    const Affine2D toParent = LocalToParent(panel, bounds, &local);
    const Vector2 a = toParent.Apply({local.x, local.y});
    const Vector2 b = toParent.Apply({local.x + local.width, local.y + local.height});
    // The shift along one axis that brings [lo, hi] inside [min, min + size].
    const auto shift = [](float lo, float hi, float min, float size) {
        // Too large to fit, so the centres are lined up: 0 to 300 in a parent of 0 to 200 shifts
        // by 100 - 150 = -50.
        if (hi - lo > size) return min + size / 2 - (lo + hi) / 2;
        if (lo < min) return min - lo;
        if (hi > min + size) return min + size - hi;
        return 0.0f;
    };
    const Vector2 move{shift(std::min(a.x, b.x), std::max(a.x, b.x), bounds.x, bounds.width),
                       shift(std::min(a.y, b.y), std::max(a.y, b.y), bounds.y, bounds.height)};
    if (move.x != 0 || move.y != 0) layout->anchoredPosition = layout->anchoredPosition + move;
}

}  // namespace engine
