#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "engine/base/Math.h"

namespace engine {

// Mouse pointers use negative ids (left button -1); fingers use their id.
inline constexpr int kMousePointerId = -1;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // movement since the last event of this pointer
    bool dragging = false;
};

// One pointer's state in this frame.
struct PointerSample {
    int pointerId = 0;
    Vector2 position;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame (or was cancelled)
};

// Routes pointer presses, releases, clicks and drags to the objects that
// handle them, independently of the scene graph: objects are opaque ids
// (0 = none) and the scene answers three questions through the hooks.
//
// A press goes to the press handler of the topmost raycast target under the
// pointer (or its click handler when it has none). Moving the held pointer
// more than dragThreshold pixels begins a drag on the drag handler; if that
// is another object, the pressed one gets its release at once and can no
// longer be clicked. A release goes to the pressed object, and a click follows
// only when the pointer comes up over the object that was pressed. Each
// pointer (mouse and every finger) is routed on its own.
class PointerRouter {
public:
    using ObjectId = uint64_t;
    struct Hooks {
        // The topmost raycast target under a screen point, or 0.
        std::function<ObjectId(Vector2)> raycast;
        // The object (hit itself or a parent) that handles kind for hit, or 0.
        std::function<ObjectId(ObjectId hit, PointerEventKind kind)> handlerFor;
        std::function<void(ObjectId target, PointerEventKind kind, const PointerEventData&)> send;
    };

    explicit PointerRouter(Hooks hooks) : hooks_(std::move(hooks)) {}

    float dragThreshold = 10;

    void Process(std::span<const PointerSample> samples);
    // Whether the pointer's last position was over a raycast target (false
    // for a pointer that is not known, e.g. a finger that is up).
    bool IsPointerOverObject(int pointerId) const;
    // The object a pointer is pressing, or 0.
    ObjectId PressedObject(int pointerId) const;
    // Forgets an object (it was destroyed or disabled): no more events go to it.
    void Forget(ObjectId object);

private:
    struct Pointer {
        Vector2 position, pressPosition;
        ObjectId hovered = 0, pressed = 0, dragTarget = 0;
        bool held = false, dragging = false, eligibleForClick = false;
    };
    void Press(int id, Pointer& p);
    void Move(int id, Pointer& p, Vector2 delta);
    void Release(int id, Pointer& p, Vector2 delta);
    PointerEventData Data(int id, const Pointer& p, Vector2 delta) const;
    ObjectId HandlerFor(ObjectId hit, PointerEventKind kind) const;
    void Send(ObjectId target, PointerEventKind kind, const PointerEventData& data) const;

    Hooks hooks_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
