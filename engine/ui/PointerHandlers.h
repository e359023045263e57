#pragma once

#include "engine/ui/PointerRouter.h"

namespace engine {

// Pointer events a component receives when it implements the interface and
// sits on the object the EventSystem routes to (the hit object or its nearest
// parent with a handler of that kind). Every active, enabled component of that
// object that implements the interface is called, in component order.
//
// Per pointer, in order: Down (press), then on a move beyond the drag
// threshold BeginDrag and Drag per move (a drag taken by another object sends
// Up to the pressed one first), and on release Up, Click (only when released
// over the pressed object) and EndDrag.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
