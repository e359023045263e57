#include "controls/SwatchMark.h"

#include "canvas/PaintManager.h"
#include "controls/ColorBytes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void SwatchMark::OnStart() {
    // The swatches already report a missing canvas; without one the mark stays hidden.
    tintwell_ = gravlin_Tintwell::PaintManager::tintwell;
    if (!mark) return;
    // Over a neighbour's edge a tap must still reach that neighbour.
    for (engine::Graphic* graphic : mark->GetComponentsInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    mark->SetActive(false);
}

void SwatchMark::OnLateUpdate() {
    if (!tintwell_) return;
    const engine::Color32 color = tintwell_->paintColor;
    if (shown_ != color) {
        shown_ = color;
        MarkSwatchOf(color);
    } else if (marked_) {
        PlaceOn(*marked_);  // the swatches move when the window turns
    }
}

void SwatchMark::MarkSwatchOf(engine::Color32 color) {
    marked_ = nullptr;
    for (const engine::Ref<SetColor>& swatch : swatches)
        if (swatch && swatch->imageColor && ToPaintColor(swatch->imageColor->color) == color) {
            marked_ = swatch;
            break;
        }
    if (marked_) PlaceOn(*marked_);
    if (mark) mark->SetActive(bool(marked_));
}

void SwatchMark::PlaceOn(SetColor& swatch) {
    if (!mark) return;
    // The swatch's own rectangle grown by `ring` on every side around the same centre.
    engine::RectLayout layout = engine::RectTransform::Of(swatch.gameObject());
    layout.anchoredPosition.x += (layout.pivot.x * 2 - 1) * ring;
    layout.anchoredPosition.y += (layout.pivot.y * 2 - 1) * ring;
    layout.sizeDelta = layout.sizeDelta + engine::Vector2{ring * 2, ring * 2};
    static_cast<engine::RectLayout&>(engine::RectTransform::Of(*mark)) = layout;
    if (markColour && swatch.imageColor) markColour->color = swatch.imageColor->color;
}

void SwatchMark::VisitRefs(engine::RefVisitor& v) {
    v(swatches);
    v(mark);
    v(markColour);
    v(tintwell_);
    v(marked_);
}
