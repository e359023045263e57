/*
 * Refreshes the dot from the canvas in each late update, so size and colour changes need no
 * notification.
 */
#include "controls/BrushSizeDot.h"

#include <algorithm>

#include "controls/CanvasLookup.h"
#include "engine/render/Color32.h"
#include "engine/ui/RectTransform.h"

void BrushSizeDot::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
}

float BrushSizeDot::Diameter(int brushSize) const {
    // Avoids dividing by zero and clamping to a reversed range.
    if (largestBrush <= smallestBrush) return largestDot;
    // Clamped, then mapped linearly: with the defaults size 51 gives t 0.5 and 16 + 0.5 * 56 = 44.
    const float t = float(std::clamp(brushSize, smallestBrush, largestBrush) - smallestBrush) /
                    float(largestBrush - smallestBrush);
    return smallestDot + t * (largestDot - smallestDot);
}

void BrushSizeDot::OnLateUpdate() {
    if (!tintwell_ || !ring) return;
    const float diameter = Diameter(tintwell_->brushSize);
    engine::RectTransform::Of(ring->gameObject()).sizeDelta = {diameter, diameter};
    if (dot) {
        engine::Color colour = engine::ToColor(tintwell_->paintColor);
        colour.a = 1;  // soft paint shows as its colour: a faint dot would read as none
        dot->color = colour;
    }
}
