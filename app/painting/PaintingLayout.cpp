/*
 * Rearranges the painting screen's bars when the window changes between wide and upright. OnStart
 * records the wide places as the scene was built; Apply goes back to those records and, for an
 * upright window, flows the top bar into several rows, splits the swatches into two and lifts the
 * cards by the palette's growth. Since each pass starts from the records and not from the last
 * result, turning the window back and forth does not add up shifts.
 */
#include "app/painting/PaintingLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

// A square window counts as wide, and so does having no engine.
bool WindowIsUpright() {
    if (!engine::Engine::HasCurrent()) return false;
    const engine::Engine& e = engine::Engine::Current();
    return e.windowHeight() > e.windowWidth();
}

engine::RectLayout& LayoutOf(engine::SceneObject& object) {
    return engine::RectTransform::Of(object);
}

// Where a point-anchored place's middle lies across a parent 1280 units wide.
float WideMiddle(const engine::RectLayout& place) {
    // For example, a 96 wide button anchored and pivoted at the right edge with an offset of -16
    // has its middle at 1280 - 16 - 48 = 1216.
    return place.anchorMin.x * 1280 + place.anchoredPosition.x +
           (0.5f - place.pivot.x) * place.sizeDelta.x;
}

// The place's middle at (x, row's middle) from the bar's top-left corner.
void PlaceInRow(engine::RectLayout& place, float x, int row, float rowHeight) {
    place.anchorMin = place.anchorMax = {0, 1};
    place.pivot = {0.5f, 0.5f};
    place.anchoredPosition = {x, -(float(row) + 0.5f) * rowHeight};
}

}  // namespace

float PaintingLayout::PaletteHeight(bool upright) {
    return upright ? kPaletteHeight + kSwatchPitch + kRowGap : kPaletteHeight;
}

void PaintingLayout::OnStart() {
    if (topBar)
        for (const auto& child : topBar->children())
            if (child.get() != modes.get()) topRow_.push_back({child.get(), LayoutOf(*child)});
    // Children were gathered in the order they were added, so they are sorted left to right as
    // seen when wide; the stable sort keeps the added order for equal middles.
    std::stable_sort(topRow_.begin(), topRow_.end(), [](const Kept& a, const Kept& b) {
        return WideMiddle(a.wide) < WideMiddle(b.wide);
    });
    if (modes) modesWide_ = LayoutOf(*modes);
    if (samplerCard) samplerWide_ = LayoutOf(*samplerCard);
    // Empty cards still get an entry, so that both lists share their indexes.
    for (const auto& card : abovePalette)
        abovePaletteWide_.push_back(card ? LayoutOf(*card) : engine::RectLayout{});
    OnUpdate();
}

void PaintingLayout::OnUpdate() {
    const bool upright = WindowIsUpright();
    const float width = topBar ? engine::LocalRect(*topBar).width : 0;
    // The width matters only when upright, where it decides how many buttons fit in a row; a
    // change of width alone leaves the wide layout as it is.
    if (int(upright) != appliedUpright_ || (upright && width != appliedWidth_))
        Apply(upright, width);
}

int PaintingLayout::FlowTopBar(float width) {
    // Each row as many as fit in their order; the modes open the second row.
    std::vector<std::vector<engine::SceneObject*>> rows(1);
    const float room = width - 2 * kMargin;
    float used = 0;
    const auto add = [&](engine::SceneObject& object) {
        const float w = LayoutOf(object).sizeDelta.x;
        // An object is let into an empty row even if it is wider than the room, so wrapping does
        // not leave a blank row behind it.
        if (!rows.back().empty() && used + kButtonGap + w > room) {
            rows.emplace_back();
            used = 0;
        }
        used += (rows.back().empty() ? 0 : kButtonGap) + w;
        rows.back().push_back(&object);
    };
    size_t next = 0;
    for (; next < topRow_.size(); ++next) {
        engine::SceneObject* object = topRow_[next].object.get();
        if (!object) continue;
        const float w = LayoutOf(*object).sizeDelta.x;
        // Stops at the first object that does not fit instead of wrapping it, so that the modes
        // can open the second row; `next` keeps the place for the last loop.
        if (!rows[0].empty() && used + kButtonGap + w > room) break;
        add(*object);
    }
    if (modes) {
        rows.emplace_back();
        used = 0;
        add(*modes);
    }
    // What was left over follows the modes, on their row while there is room and then on further
    // rows.
    for (; next < topRow_.size(); ++next)
        if (topRow_[next].object) add(*topRow_[next].object);

    for (size_t r = 0; r < rows.size(); ++r) {
        // Starts one gap below zero because the loop adds a gap for each object: three of 96 with
        // a gap of 12 give -12 + 3 * 108 = 312.
        float total = -kButtonGap;
        for (engine::SceneObject* object : rows[r])
            total += LayoutOf(*object).sizeDelta.x + kButtonGap;
        float x = (width - total) / 2;
        for (engine::SceneObject* object : rows[r]) {
            engine::RectLayout& place = LayoutOf(*object);
            PlaceInRow(place, x + place.sizeDelta.x / 2, int(r), kBarHeight);
            x += place.sizeDelta.x + kButtonGap;
        }
    }
    return int(rows.size());
}

void PaintingLayout::Apply(bool upright, float width) {
    appliedUpright_ = int(upright);
    appliedWidth_ = width;
    // The recorded places must be back before the flow. They are the whole layout for a wide
    // window, and the flow changes only anchors, pivot and position, relying on the recorded
    // sizes.
    for (const Kept& kept : topRow_)
        if (kept.object) LayoutOf(*kept.object) = kept.wide;
    if (modes) LayoutOf(*modes) = modesWide_;
    const int rows = upright ? FlowTopBar(width) : 1;
    if (topBar) LayoutOf(*topBar).sizeDelta.y = float(rows) * kBarHeight;

    const float paletteHeight = PaletteHeight(upright);
    if (palette) LayoutOf(*palette).sizeDelta.y = paletteHeight;
    // Centred rows, so the end swatches keep clear of the window's edges
    // whenever the window is wider than the row.
    const int count = int(swatches.size());
    // An odd count puts the extra swatch in the upper row: 11 give 6 and 5. Both rows use the same
    // columns, so the lower five stand under the first five and the last slot stays empty.
    const int perRow = upright ? (count + 1) / 2 : count;
    // The rows' middles end up kSwatchPitch + kRowGap apart, the same amount by which
    // PaletteHeight grows when upright.
    const float rowOffset = (kSwatchPitch + kRowGap) / 2;
    for (int i = 0; i < count; ++i) {
        // A missing swatch keeps its slot, and the others do not close up.
        if (!swatches[size_t(i)]) continue;
        engine::RectLayout& place = LayoutOf(*swatches[size_t(i)]);
        const int column = i % std::max(perRow, 1), row = i / std::max(perRow, 1);
        place.anchorMin = place.anchorMax = place.pivot = {0.5f, 0.5f};
        place.anchoredPosition = {(float(column) - float(perRow - 1) / 2) * kSwatchPitch,
                                  upright ? (row == 0 ? rowOffset : -rowOffset) : 0.0f};
    }
    const auto keepAbovePalette = [&](engine::SceneObject* card, const engine::RectLayout& wide) {
        if (!card) return;
        engine::RectLayout& place = LayoutOf(*card);
        place = wide;
        // The lift is zero when wide. When upright it equals the palette's growth, so a card keeps
        // its distance from the palette's top edge.
        place.anchoredPosition.y += paletteHeight - kPaletteHeight;
    };
    keepAbovePalette(samplerCard.get(), samplerWide_);
    // Cards added to the list after OnStart have no recorded place, so the second bound leaves
    // them alone.
    for (size_t i = 0; i < abovePalette.size() && i < abovePaletteWide_.size(); ++i)
        keepAbovePalette(abovePalette[i].get(), abovePaletteWide_[i]);
}

void PaintingLayout::VisitRefs(engine::RefVisitor& visit) {
    visit(topBar);
    visit(palette);
    visit(modes);
    visit(swatches);
    visit(samplerCard);
    visit(abovePalette);
    for (Kept& kept : topRow_) visit(kept.object);
}
