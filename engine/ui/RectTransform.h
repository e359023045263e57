#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// The UI rectangle of a scene object, kept as the object's extension. Its
// values place the object inside its parent's rectangle (RectLayout); the
// object's Transform adds its localRotation, localScale and an x/y offset
// (localPosition), so scale and slide animations work on UI objects too.
//
// A canvas object's own rectangle is the screen in canvas units with the
// origin at its bottom-left corner; nothing above a canvas counts.
class RectTransform final : public ObjectExtension, public RectLayout {
public:
    std::unique_ptr<ObjectExtension> Clone() const override {
        return std::make_unique<RectTransform>(*this);
    }

    // The object's rectangle, added with the defaults when it has none.
    static RectTransform& Of(SceneObject& object);
    static RectTransform* Find(const SceneObject& object);
};

// The object's rectangle in its own space (pivot at the origin), through its
// parents up to the canvas. Objects without a rectangle fill their parent.
Rect LocalRect(const SceneObject& object);
// Own space to the parent's space: pivot placement, offset, rotation, scale.
Affine2D LocalToParent(const SceneObject& object, const Rect& parentRect,
                       Rect* localRect = nullptr);
// Own space to screen pixels (origin bottom-left) through the enclosing
// canvas and its scale factor; the identity for objects outside a canvas.
Affine2D LocalToScreen(const SceneObject& object);
// A screen point in the object's own space.
Vector2 ScreenToLocal(const SceneObject& object, Vector2 screen);
// The object's rectangle in screen pixels (origin bottom-left), unrotated.
Rect ScreenRect(const SceneObject& object);

}  // namespace engine
