/*
 * Walks the canvases' object trees, laying out each object just before its children are visited,
 * and writes out either the graphics to draw or the boxes of all visited objects. Both public
 * collectors use the same walk, so their orders agree. Transform and clip are handed down the
 * recursion, and hit testing later reads them back from the collected nodes.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// Upright bounds of a rect that may be turned: all four corners are mapped, as a rotation can make
// any of them the extreme one. Turned by 90 degrees, a 10 x 20 rect gets bounds 20 x 10.
Rect ScreenBounds(const Affine2D& toScreen, const Rect& r) {
    const Vector2 corners[] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                               toScreen.Apply({r.x, r.y + r.height}),
                               toScreen.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

struct Walk {
    std::vector<UiNode>* out;
    std::vector<UiBox>* boxes;
    float pixelsPerUnit;

    // `clip` is passed by value, so narrowing it below affects this object's descendants but not
    // its siblings.
    void Visit(SceneObject& object, const Rect& rect, const Affine2D& toScreen,
               std::optional<Rect> clip) {
        ArrangeChildren(object, rect);
        if (boxes) boxes->push_back({&object, ScreenBounds(toScreen, rect), clip});
        // At most one graphic is listed per object: the first enabled one.
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!out) break;
            if (!g->enabled()) continue;
            out->push_back({&object, g, toScreen, rect, clip, pixelsPerUnit});
            break;
        }
        // Runs after the object itself was recorded, so a scroll view clips its descendants and
        // not its own graphic. Nested views can only shrink the clip.
        if (ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
            const Rect bounds = ScreenBounds(toScreen, rect);
            clip = clip ? Intersection(*clip, bounds) : bounds;
        }
        for (const auto& child : object.children()) {
            if (!child->activeSelf()) continue;
            // Comes before LocalToParent so that the child's rect is worked out after its content
            // has been fitted.
            FitContent(*child, rect);
            Rect childRect;
            const Affine2D toParent = LocalToParent(*child, rect, &childRect);
            Visit(*child, childRect, toScreen * toParent, clip);
        }
    }
};

void WalkRootCanvases(float screenWidth, float screenHeight, std::vector<UiNode>* out,
                      std::vector<UiBox>* boxes) {
    if (!Engine::HasCurrent()) return;
    std::vector<Canvas*> canvases;
    // Nested canvases are left out here because the walk from their root reaches them as ordinary
    // children.
    for (Canvas* canvas : Engine::FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactorFor(screenWidth, screenHeight);
        Walk walk{out, boxes, scale};
        // A plain scale is enough, since the canvas rect holds its own offset: y = 90 / 0.8875
        // units maps back to 90 px.
        walk.Visit(canvas->owner(), canvas->CanvasRectFor(screenWidth, screenHeight),
                   Affine2D::Scale(scale), std::nullopt);
    }
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // For x ranges 0..10 and 20..30 this gives 10 - 20 = -10, clamped to a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void CollectUi(float screenWidth, float screenHeight, std::vector<UiNode>& out) {
    out.clear();
    WalkRootCanvases(screenWidth, screenHeight, &out, nullptr);
}

void CollectUiBoxes(float screenWidth, float screenHeight, std::vector<UiBox>& out) {
    out.clear();
    WalkRootCanvases(screenWidth, screenHeight, nullptr, &out);
}

bool NodeContains(const UiNode& node, Vector2 screen) {
    if (node.clip && !node.clip->Contains(screen)) return false;
    // The point is taken into the node's own space, so a turned node is hit by its true shape and
    // not by its bounds.
    return node.rect.Contains(node.toScreen.Inverse().Apply(screen));
}

}  // namespace engine
