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
    Vector2 p = r.anchoredPosition + data.delta * (1 / scale);
    // Limits: the panel's centre may not go further than its half size less
    // keepVisible beyond the parent's edges.
    if (panel->parent()) {
        const Rect parent = LocalRect(*panel->parent());
        const Rect own = LocalRect(*panel);
        const float mx = parent.width / 2 + own.width / 2 - keepVisible;
        const float my = parent.height / 2 + own.height / 2 - keepVisible;
        if (mx > 0) p.x = std::clamp(p.x, -mx, mx);
        if (my > 0) p.y = std::clamp(p.y, -my, my);
    }
    r.anchoredPosition = p;
}

}  // namespace engine
