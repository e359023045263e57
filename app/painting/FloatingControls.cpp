/*
 * Lays out the button groups and the notice around the sheet again on each update, from the
 * window's current size and the heights of the two bars. OnUpdate chooses rows or columns; for a
 * group, Line sets the children one after another and Length sizes the group's own box, so the two
 * must count buttons and gaps alike. The bars' heights are those PaintingLayout last wrote, and a
 * missing bar counts as zero high.
 */
#include "app/painting/FloatingControls.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

// The object's place from its parent's top-left corner, y down, with its
// pivot in the middle (where a button's press feedback shrinks it to).
void PlaceAt(engine::SceneObject& object, float x, float y, float w, float h) {
    engine::RectLayout& r = engine::RectTransform::Of(object);
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0.5f, 0.5f};
    // Layout y grows upwards while the caller's y grows downwards, hence the minus: a 96 square at
    // (0, 0) gets its middle at (48, -48).
    r.anchoredPosition = {x + w / 2, -(y + h / 2)};
    r.sizeDelta = {w, h};
}

}  // namespace

float FloatingControls::Length(const Group& group) {
    const size_t n = group.object ? group.object->children().size() : 0;
    // Between n buttons lie n - 1 gaps: three of 96 with gaps of 16 take 320. Zero is handled
    // apart because n is unsigned and n - 1 would wrap round.
    return n == 0 ? 0 : float(n) * group.button + float(n - 1) * group.gap;
}

void FloatingControls::Line(const Group& group, bool row) {
    if (!group.object) return;
    float along = 0;
    for (const auto& child : group.object->children()) {
        PlaceAt(*child, row ? along : 0, row ? 0 : along, group.button, group.button);
        along += group.button + group.gap;
    }
}

void FloatingControls::OnUpdate() {
    engine::SceneObject& controls = gameObject();
    const engine::Rect screen = engine::LocalRect(controls);
    const float w = screen.width, h = screen.height;
    const float top = topBar ? engine::RectTransform::Of(*topBar).sizeDelta.y : 0;
    const float bottom = palette ? engine::RectTransform::Of(*palette).sizeDelta.y : 0;
    const float m = kMargin;
    const bool upright = h > w;
    const auto place = [&](const Group& g, bool row, float x, float y) {
        if (!g.object) return;
        Line(g, row);
        const float length = Length(g);
        PlaceAt(*g.object, x, y, row ? length : g.button, row ? g.button : length);
    };
    const float tools = Length(pictureTools), shares = Length(exportButtons),
                zooms = Length(zoomButtons);
    if (upright) {
        place(pictureTools, true, m, top + m);
        place(exportButtons, true, w - m - shares, top + m);
        place(zoomButtons, true, (w - zooms) / 2, h - bottom - m - zoomButtons.button);
        const float rows = std::max(pictureTools.button, exportButtons.button);
        PlaceNotice(top + 2 * m + rows, m, w - m, w);
        return;
    }
    const float band = h - top - bottom;
    place(pictureTools, false, m, top + (band - tools) / 2);
    const float rightX = w - m - exportButtons.button;
    place(exportButtons, false, rightX, top + m);
    float rightColumns = rightX;
    // The three margins go above the export group, between the two groups and below the zoom
    // buttons. With lengths of 320 and 204 the band must be at least 320 + 204 + 48 = 572.
    if (shares + zooms + 3 * m <= band) {
        // Under save and share, centred on their column.
        place(zoomButtons, false, rightX + (exportButtons.button - zoomButtons.button) / 2,
              top + 2 * m + shares);
    } else {
        rightColumns = rightX - m - zoomButtons.button;
        place(zoomButtons, false, rightColumns, top + (band - zooms) / 2);
    }
    PlaceNotice(top + m, 2 * m + pictureTools.button, rightColumns - m, w);
}

void FloatingControls::PlaceNotice(float y, float left, float right, float screenWidth) {
    if (!notice) return;
    const float width = std::min(noticeWidth, right - left);
    // Centred where that fits, else moved just far enough: on a 1280 screen with room from 128 to
    // 1040, a width of 820 would start at 230 and is moved to 220. The width must be cut to the
    // room first, or the clamp's bounds could cross.
    const float x = std::clamp((screenWidth - width) / 2, left, right - width);
    PlaceAt(*notice, x, y, width, noticeHeight);
}

std::vector<engine::SceneObject*> FloatingControls::Placed() const {
    std::vector<engine::SceneObject*> out;
    // A group without an object is skipped, and the notice is not among the results.
    for (const Group* g : {&pictureTools, &exportButtons, &zoomButtons})
        if (g->object) out.push_back(g->object.get());
    return out;
}

void FloatingControls::VisitRefs(engine::RefVisitor& visit) {
    visit(topBar);
    visit(palette);
    visit(pictureTools.object);
    visit(exportButtons.object);
    visit(zoomButtons.object);
    visit(notice);
}
