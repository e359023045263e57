/*
 * Watches the window's shape each frame and rewrites the rectangles of the painting screen's bars
 * when it turns between wide and upright. The start step copies the built places, then applies the
 * current shape. Later turns work from those copies, not from the live rectangles, so turning back
 * and forth adds up no drift; swatch places and bar heights are computed afresh.
 */
#include "app/PaintingLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

// A square window counts as wide, and so does running with no current engine.
bool WindowIsUpright() {
    if (!engine::Engine::HasCurrent()) return false;
    const engine::Engine& e = engine::Engine::Current();
    return e.windowHeight() > e.windowWidth();
}

engine::RectLayout& LayoutOf(engine::SceneObject& object) {
    return engine::RectTransform::Of(object);
}

// A wide-layout place moved to a row of the two-row bar (0 the top row).
engine::RectLayout InRow(engine::RectLayout place, int row, float rowHeight) {
    // Each row is measured from its own edge of the bar: with rows 112 high, row 0 is centred 56
    // below the top and row 1 56 above the bottom.
    const float edge = row == 0 ? 1.0f : 0.0f;
    place.anchorMin.y = place.anchorMax.y = edge;
    place.pivot.y = 0.5f;
    place.anchoredPosition.y = row == 0 ? -rowHeight / 2 : rowHeight / 2;
    return place;
}

}  // namespace

float PaintingLayout::PaletteHeight(bool upright) {
    return upright ? kPaletteHeight + kSwatchPitch + kRowGap : kPaletteHeight;
}

void PaintingLayout::OnStart() {
    // The copies must be taken before Apply overwrites these rectangles. Children added to the bar
    // later are not moved.
    if (topBar)
        for (const auto& child : topBar->children())
            if (child.get() != modes.get()) topRow_.push_back({child.get(), LayoutOf(*child)});
    if (modes) modesWide_ = LayoutOf(*modes);
    if (samplerCard) samplerWide_ = LayoutOf(*samplerCard);
    Apply(WindowIsUpright());
}

void PaintingLayout::OnUpdate() {
    const bool upright = WindowIsUpright();
    if (int(upright) != applied_) Apply(upright);
}

void PaintingLayout::Apply(bool upright) {
    applied_ = int(upright);
    if (topBar) LayoutOf(*topBar).sizeDelta.y = upright ? 2 * kBarHeight : kBarHeight;
    for (const Kept& kept : topRow_)
        if (kept.object)
            LayoutOf(*kept.object) = upright ? InRow(kept.wide, 0, kBarHeight) : kept.wide;
    if (modes) LayoutOf(*modes) = upright ? InRow(modesWide_, 1, kBarHeight) : modesWide_;

    const float paletteHeight = PaletteHeight(upright);
    if (palette) LayoutOf(*palette).sizeDelta.y = paletteHeight;
    // Centred rows, so the end swatches keep clear of the window's edges
    // whenever the window is wider than the row.
    const int count = int(swatches.size());
    // Rounded up, so 9 swatches split into 5 and 4. Both rows start at the same x, here -128, so
    // the shorter one ends a pitch early.
    const int perRow = upright ? (count + 1) / 2 : count;
    const float rowOffset = (kSwatchPitch + kRowGap) / 2;
    for (int i = 0; i < count; ++i) {
        if (!swatches[size_t(i)]) continue;
        engine::RectLayout& place = LayoutOf(*swatches[size_t(i)]);
        const int column = i % std::max(perRow, 1), row = i / std::max(perRow, 1);
        place.anchorMin = place.anchorMax = place.pivot = {0.5f, 0.5f};
        place.anchoredPosition = {(float(column) - float(perRow - 1) / 2) * kSwatchPitch,
                                  upright ? (row == 0 ? rowOffset : -rowOffset) : 0.0f};
    }
    if (samplerCard) {
        engine::RectLayout& place = LayoutOf(*samplerCard);
        // Reset first, or each turn upright would lift the card again. Upright it rises by 164 -
        // 88 = 76, wide by 0.
        place = samplerWide_;
        place.anchoredPosition.y += paletteHeight - kPaletteHeight;
    }
}

void PaintingLayout::VisitRefs(engine::RefVisitor& visit) {
    visit(topBar);
    visit(palette);
    visit(modes);
    visit(swatches);
    visit(samplerCard);
    for (Kept& kept : topRow_) visit(kept.object);
}
