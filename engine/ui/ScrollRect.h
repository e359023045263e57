#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollMath.h"

namespace engine {

// A view onto `content`, which is dragged along the enabled axes and glides
// on after release until it slows down or meets an end. The view clips what
// its children draw and what they catch to its own rectangle. The content is
// kept anchored to the view's top-left corner: offset 0 shows its top-left.
class ScrollRect final : public ComponentOf<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    float decelerationRate = 0.135f;

    // How far the content is scrolled, in canvas units (x right, y down).
    Vector2 offset() const { return {x_.offset, y_.offset}; }
    void SetOffset(Vector2 offset);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void VisitRefs(RefVisitor& visit) override { visit(content); }

protected:
    void OnLateUpdate() override;

private:
    Vector2 MaxOffset() const;
    void PlaceContent();

    ScrollAxis x_, y_;
    bool dragging_ = false;
};

}  // namespace engine
