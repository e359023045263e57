#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Routes the engine's pointers to the UI, once per frame: the mouse (left
// button) as pointer -1 while no finger is down, and every finger by its
// fingerId. Hits are found topmost first (later canvases by sortingOrder, then
// children over parents and later siblings over earlier ones) among active,
// enabled graphics with raycastTarget; controls that are not interactable
// still catch pointers. Events go to the handlers of PointerHandlers.h.
//
// When: the routing runs in the EventSystem's OnUpdate, or earlier in the same
// frame when a component asks IsPointerOverGameObject first, so answers never
// depend on the order of components in the scene. The layout pass runs just
// before the hit test.
//
// One per scene, on an object named "EventSystem"; current() is the most
// recently enabled one.
class EventSystem final : public ComponentOf<EventSystem> {
public:
    EventSystem();
    EventSystem(const EventSystem& other);

    static EventSystem* current();

    float pixelDragThreshold = 10;

    // Whether the pointer is over a UI graphic that catches pointers
    // (kMousePointerId for the mouse; fingers by fingerId, false once lifted).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId);

    // Set by a press on a control, cleared by a press anywhere else.
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* object);

    // The topmost UI object under a screen point that catches pointers, or nullptr.
    SceneObject* RaycastAt(Vector2 screen) const;

    // Routes this frame's pointers now, if not done yet this frame.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    using ObjectId = PointerRouter::ObjectId;
    ObjectId IdOf(SceneObject* object);
    SceneObject* ObjectOf(ObjectId id) const;
    ObjectId HandlerFor(ObjectId hit, PointerEventKind kind);
    void Send(ObjectId target, PointerEventKind kind, const PointerEventData& data);
    std::vector<PointerSample> Samples() const;

    PointerRouter router_;
    std::vector<UiNode> nodes_;
    std::map<SceneObject*, ObjectId> ids_;
    std::map<ObjectId, Ref<SceneObject>> objects_;
    ObjectId nextId_ = 1;
    Ref<SceneObject> selected_;
    bool selectedThisFrame_ = false;
    int64_t processedFrame_ = -1;
    Ref<EventSystem> previous_;
};

}  // namespace engine
