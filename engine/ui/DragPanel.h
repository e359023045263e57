#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Sits on a handle (a title bar) and moves `target` with the finger that
// drags the handle. The panel stays whole inside its parent whatever is
// dragged, and also when the window changes size, so its buttons never
// leave the screen.
class DragPanel final : public ComponentOf<DragPanel>,
                        public IBeginDragHandler,
                        public IDragHandler {
public:
    Ref<SceneObject> target;

    // The first move comes with both events: only Drag moves.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override { Move(data); }

    void VisitRefs(RefVisitor& v) override { v(target); }

protected:
    void OnLateUpdate() override;

private:
    void Move(const PointerEventData& data);
};

// Moves `panel` the least distance that puts its rectangle inside its
// parent's; a panel larger than its parent is centred on that axis.
void KeepInsideParent(SceneObject& panel);

}  // namespace engine
