/*
 * Turns what objects ask for into RectTransform values. NeedsOf on a group measures its children
 * through ChildrenOf, which calls NeedsOf on each of them, so nested groups recurse. FitContent
 * uses the result to write an object's own size, ArrangeChildren to write its children's
 * rectangles. Nothing is cached here, so each call measures again.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <typename T>
T* Enabled(const SceneObject& object) {
    T* t = object.GetComponent<T>();
    return t && t->enabled() ? t : nullptr;
}

// objects[i] and needs[i] describe the same child, so the two lists must grow together.
struct LaidOutChildren {
    std::vector<SceneObject*> objects;
    std::vector<LayoutNeeds> needs;
};

// Children that are inactive, have no RectTransform or carry an enabled LayoutElement with
// ignoreLayout are left out, so they take up no box in the group.
LaidOutChildren ChildrenOf(SceneObject& object, const Rect& rect) {
    LaidOutChildren out;
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        RectTransform* layout = RectTransform::Find(*child);
        if (!layout) continue;
        if (LayoutElement* e = Enabled<LayoutElement>(*child); e && e->ignoreLayout) continue;
        out.objects.push_back(child.get());
        out.needs.push_back(NeedsOf(*child, PlaceRect(rect, *layout).size));
    }
    return out;
}

// A negative value means not set, while 0 is a real request.
void Override(float value, float& target) {
    if (value >= 0) target = value;
}

}  // namespace

LayoutNeeds NeedsOf(SceneObject& object, Vector2 current) {
    LayoutNeeds needs;
    needs.current = current;
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        const LaidOutChildren children = ChildrenOf(object, {0, 0, current.x, current.y});
        const LayoutSize size = group->Measure(current, children.needs);
        needs.min = size.min;
        needs.preferred = size.preferred;
        needs.flexible = size.flexible;
    } else if (Text* text = Enabled<Text>(object)) {
        needs.preferred = text->PreferredSize();
    }
    // Runs last so that a LayoutElement wins over the group or text, one value at a time.
    if (LayoutElement* e = Enabled<LayoutElement>(object)) {
        Override(e->minWidth, needs.min.x);
        Override(e->minHeight, needs.min.y);
        Override(e->preferredWidth, needs.preferred.x);
        Override(e->preferredHeight, needs.preferred.y);
        Override(e->flexibleWidth, needs.flexible.x);
        Override(e->flexibleHeight, needs.flexible.y);
    }
    return needs;
}

void FitContent(SceneObject& object, const Rect& parentRect) {
    ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object);
    RectTransform* layout = RectTransform::Find(object);
    if (!fitter || !layout) return;
    const Vector2 current = PlaceRect(parentRect, *layout).size;
    const LayoutNeeds needs = NeedsOf(object, current);
    // sizeDelta is the size beyond the span of the anchors. In a parent 400 wide with anchors at 0
    // and 0.5, a fitted width of 260 gives 260 - 200 = 60.
    const float spanX = parentRect.width * (layout->anchorMax.x - layout->anchorMin.x);
    const float spanY = parentRect.height * (layout->anchorMax.y - layout->anchorMin.y);
    layout->sizeDelta.x =
        FitAxis(fitter->horizontalFit, current.x, needs.min.x, needs.preferred.x) - spanX;
    layout->sizeDelta.y =
        FitAxis(fitter->verticalFit, current.y, needs.min.y, needs.preferred.y) - spanY;
}

void ArrangeChildren(SceneObject& object, const Rect& rect) {
    LayoutGroup* group = Enabled<LayoutGroup>(object);
    if (!group) return;
    const LaidOutChildren children = ChildrenOf(object, rect);
    const std::vector<LayoutBox> boxes = group->Arrange({rect.width, rect.height}, children.needs);
    for (size_t i = 0; i < boxes.size() && i < children.objects.size(); ++i) {
        RectTransform& r = RectTransform::Of(*children.objects[i]);
        const LayoutBox& box = boxes[i];
        // Boxes are measured from the top-left corner with y down, so the child is anchored there
        // and y is negated. A 100 x 40 box at (10, 20) with a centred pivot gets the position (60,
        // -40).
        r.anchorMin = r.anchorMax = {0, 1};
        r.sizeDelta = {box.width, box.height};
        r.anchoredPosition = {box.x + r.pivot.x * box.width, -box.y - (1 - r.pivot.y) * box.height};
    }
}

}  // namespace engine
