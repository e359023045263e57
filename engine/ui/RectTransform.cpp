/*
 * Finds where a UI object sits by recursing up its parents to the nearest canvas, then placing
 * each rectangle inside its parent's as the calls return. The same walk yields the object's own
 * rectangle and, on request, the map to canvas space, which the canvas scale factor then turns
 * into pixels. No result is stored here, so each query repeats the walk.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Starts at the object itself, so a canvas counts as its own ancestor and the nearest of nested
// canvases wins.
const SceneObject* CanvasAncestor(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->GetComponent<Canvas>()) return o;
    return nullptr;
}

// The rectangle of `object` and the map from its space to the canvas root's space.
Rect WalkToCanvas(const SceneObject& object, Affine2D* toCanvas) {
    // Stops here even when the canvas has parents; neither their transforms nor the canvas's own
    // enter the map.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (toCanvas) *toCanvas = Affine2D{};
        return canvas->CanvasRect();
    }
    if (!object.parent()) {
        if (toCanvas) *toCanvas = Affine2D{};
        return {};
    }
    Affine2D parentToCanvas;
    // The parent's rectangle is needed even without a map, since anchors are fractions of it.
    const Rect parentRect = WalkToCanvas(*object.parent(), toCanvas ? &parentToCanvas : nullptr);
    Rect local;
    const Affine2D toParent = LocalToParent(object, parentRect, &local);
    // The right-hand map applies first: own space to parent, then parent to canvas.
    if (toCanvas) *toCanvas = parentToCanvas * toParent;
    return local;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = Find(object)) return *rect;
    auto added = std::make_unique<RectTransform>();
    // Taken before the move empties the pointer; the object itself stays where it is.
    RectTransform& result = *added;
    object.SetExtension(std::move(added));
    return result;
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(object.extension());
}

Affine2D LocalToParent(const SceneObject& object, const Rect& parentRect, Rect* localRect) {
    const Transform& t = object.transform();
    const Vector2 scale{t.localScale.x, t.localScale.y};
    const Vector2 offset{t.localPosition.x, t.localPosition.y};
    const RectTransform* layout = RectTransform::Find(object);
    if (!layout || object.GetComponent<Canvas>()) {
        // Fills the parent, pivot at the parent's origin.
        if (localRect) *localRect = parentRect;
        return Affine2D::TranslateRotateScale(offset, t.localRotation, scale);
    }
    const PlacedRect placed = PlaceRect(parentRect, *layout);
    if (localRect) *localRect = placed.local;
    return Affine2D::TranslateRotateScale(placed.pivotPosition + offset, t.localRotation, scale);
}

Rect LocalRect(const SceneObject& object) {
    return WalkToCanvas(object, nullptr);
}

Affine2D LocalToScreen(const SceneObject& object) {
    const SceneObject* canvasObject = CanvasAncestor(object);
    if (!canvasObject) return {};
    Affine2D toCanvas;
    WalkToCanvas(object, &toCanvas);
    // Scaling comes last: at a factor of 2, canvas point (100, 50) becomes pixel (200, 100).
    return Affine2D::Scale(canvasObject->GetComponent<Canvas>()->scaleFactor()) * toCanvas;
}

Vector2 ScreenToLocal(const SceneObject& object, Vector2 screen) {
    return LocalToScreen(object).Inverse().Apply(screen);
}

Rect ScreenRect(const SceneObject& object) {
    const Rect r = LocalRect(object);
    const Affine2D toScreen = LocalToScreen(object);
    const Vector2 a = toScreen.Apply({r.x, r.y});
    const Vector2 b = toScreen.Apply({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners: x values 30 and -10 give a left edge of -10 and a width
    // of 40.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace engine
