#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Sits on a handle (a title bar) and moves `target` with the finger that
// drags the handle. The panel stays with at least `keepVisible` canvas units
// of the handle's height on screen, so it can always be dragged back.
class DragPanel final : public ComponentOf<DragPanel>,
                        public IBeginDragHandler,
                        public IDragHandler {
public:
    Ref<SceneObject> target;
    float keepVisible = 64;

    // The first move comes with both events: only Drag moves.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override { Move(data); }

    void VisitRefs(RefVisitor& v) override { v(target); }

private:
    void Move(const PointerEventData& data);
};

}  // namespace engine
