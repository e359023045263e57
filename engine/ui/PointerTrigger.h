#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Hands the pointer events its object gets to listeners, so that screens
// made in code can bind a press or a drag on any graphic to a call.
// onDrag is raised once for every drag move (the first one included).
class PointerTrigger final : public ComponentOf<PointerTrigger>,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler {
public:
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerClick;
    Event<const PointerEventData&> onDrag;

    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override { onPointerClick.Invoke(data); }
    void OnBeginDrag(const PointerEventData&) override {}  // the first Drag follows at once
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
};

}  // namespace engine
