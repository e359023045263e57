/*
 * Turns each frame's mouse or touch state into pointer samples, hands them to a PointerRouter and
 * answers its questions: which object is hit, which object handles an event, and how the event is
 * delivered. Process does this at most once per frame: it collects the UI nodes, routes the
 * samples, then updates the selection and drops ids of vanished objects. The router knows objects
 * by number; ids_ and objects_ translate both ways, and 0 stands for no object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

EventSystem* currentSystem = nullptr;

// Disabled components do not count, so an object whose handler is switched off is passed over and
// the search goes on to its parent.
template <typename Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

bool Handles(const SceneObject& object, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Down:
            return HasHandler<IPointerDownHandler>(object);
        case PointerEventKind::Up:
            return HasHandler<IPointerUpHandler>(object);
        case PointerEventKind::Click:
            return HasHandler<IPointerClickHandler>(object);
        case PointerEventKind::BeginDrag:
            return HasHandler<IBeginDragHandler>(object);
        case PointerEventKind::Drag:
            return HasHandler<IDragHandler>(object);
        case PointerEventKind::EndDrag:
            return HasHandler<IEndDragHandler>(object);
    }
    return false;
}

// A component without the matching interface is skipped, so Send can offer the event to every
// component of the object.
void Deliver(Component& c, PointerEventKind kind, const PointerEventData& data) {
    switch (kind) {
        case PointerEventKind::Down:
            if (auto* h = dynamic_cast<IPointerDownHandler*>(&c)) h->OnPointerDown(data);
            break;
        case PointerEventKind::Up:
            if (auto* h = dynamic_cast<IPointerUpHandler*>(&c)) h->OnPointerUp(data);
            break;
        case PointerEventKind::Click:
            if (auto* h = dynamic_cast<IPointerClickHandler*>(&c)) h->OnPointerClick(data);
            break;
        case PointerEventKind::BeginDrag:
            if (auto* h = dynamic_cast<IBeginDragHandler*>(&c)) h->OnBeginDrag(data);
            break;
        case PointerEventKind::Drag:
            if (auto* h = dynamic_cast<IDragHandler*>(&c)) h->OnDrag(data);
            break;
        case PointerEventKind::EndDrag:
            if (auto* h = dynamic_cast<IEndDragHandler*>(&c)) h->OnEndDrag(data);
            break;
    }
}

}  // namespace

// The callbacks capture this object's address. A copied router would call into the original, which
// is why the copy constructor starts from a fresh one.
EventSystem::EventSystem()
    : router_({[this](Vector2 p) { return IdOf(RaycastAt(p)); },
               [this](ObjectId hit, PointerEventKind kind) { return HandlerFor(hit, kind); },
               [this](ObjectId target, PointerEventKind kind, const PointerEventData& data) {
                   Send(target, kind, data);
               }}) {}

// A copy routes on its own: it shares no pointer state with the original.
EventSystem::EventSystem(const EventSystem& other) : EventSystem() {
    pixelDragThreshold = other.pixelDragThreshold;
}

EventSystem* EventSystem::current() {
    return currentSystem;
}

void EventSystem::OnEnable() {
    // Without this test, enabling the system that is already current would make it its own
    // predecessor.
    if (currentSystem != this) previous_ = currentSystem;
    currentSystem = this;
}

void EventSystem::OnDisable() {
    // If another system has become current since, it stays. Otherwise the previous one returns, or
    // none if it no longer exists.
    if (currentSystem == this) currentSystem = previous_.get();
    previous_.Reset();
}

void EventSystem::OnUpdate() {
    Process();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Routing first makes the answer belong to this frame even if OnUpdate has not run yet.
    Process();
    return router_.IsPointerOverObject(pointerId);
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    selected_ = object;
    // Tells Process that a control claimed the selection during this routing, so the press must
    // not clear it.
    selectedThisFrame_ = true;
}

SceneObject* EventSystem::RaycastAt(Vector2 screen) const {
    // The nodes are stored from back to front, so the reverse walk meets the topmost graphic
    // first.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->graphic->isActiveAndEnabled()) continue;
        if (NodeContains(*it, screen)) return it->object;
    }
    return nullptr;
}

std::vector<PointerSample> EventSystem::Samples() const {
    const Input& input = Engine::Current().input();
    std::vector<PointerSample> samples;
    for (const Touch& t : input.touches()) {
        // A cancelled touch counts as lifted, just like one that ended, so its pointer does not
        // stay down.
        samples.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began,
                           t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled});
    }
    // The first finger also drives the mouse button; route it only once.
    if (samples.empty()) {
        const Vector3 m = input.mousePosition();
        samples.push_back(
            {kMousePointerId, {m.x, m.y}, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0)});
    }
    return samples;
}

void EventSystem::Process() {
    if (!Engine::HasCurrent() || !isActiveAndEnabled()) return;
    const int64_t frame = Time::frameCount();
    if (frame == processedFrame_) return;
    // Set before routing: a handler that calls IsPointerOverGameObject gets back here and must
    // return instead of routing the frame again.
    processedFrame_ = frame;
    const Engine& engine = Engine::Current();
    CollectUi(float(engine.windowWidth()), float(engine.windowHeight()), nodes_);
    const std::vector<PointerSample> samples = Samples();
    bool anyPress = false;
    for (const PointerSample& s : samples) anyPress = anyPress || s.pressed;
    // Cleared before the router runs, because the handlers it calls may set it.
    selectedThisFrame_ = false;
    router_.dragThreshold = pixelDragThreshold;
    router_.Process(samples);
    // A press that selected nothing, on empty space or on a disabled control, drops the old
    // selection. Frames without a press leave it alone.
    if (anyPress && !selectedThisFrame_) selected_.Reset();
    // Objects that are gone no longer need an id.
    std::erase_if(objects_, [&](const auto& entry) {
        // Both maps have to lose the entry; ids_ is keyed by address and would otherwise keep a
        // pointer to a vanished object.
        if (entry.second) return false;
        for (auto it = ids_.begin(); it != ids_.end();)
            it = it->second == entry.first ? ids_.erase(it) : std::next(it);
        return true;
    });
}

PointerRouter::ObjectId EventSystem::IdOf(SceneObject* object) {
    if (!object) return 0;
    auto it = ids_.find(object);
    // A new object can get the address of a destroyed one. The Ref then no longer matches, and the
    // object receives a new id instead of inheriting the old one.
    if (it != ids_.end() && objects_[it->second].get() == object) return it->second;
    // Ids count up from 1 and are not reused, so a number the router still remembers cannot come
    // to mean another object.
    const ObjectId id = nextId_++;
    ids_[object] = id;
    objects_[id] = object;
    return id;
}

SceneObject* EventSystem::ObjectOf(ObjectId id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

PointerRouter::ObjectId EventSystem::HandlerFor(ObjectId hit, PointerEventKind kind) {
    // Climbs from the hit object to the nearest one that handles this kind. Each kind is looked up
    // separately, so a click may go to a child and a drag to its parent.
    for (SceneObject* o = ObjectOf(hit); o; o = o->parent()) {
        if (Handles(*o, kind)) return IdOf(o);
    }
    return 0;
}

void EventSystem::Send(ObjectId target, PointerEventKind kind, const PointerEventData& data) {
    SceneObject* object = ObjectOf(target);
    // The target may have been destroyed or deactivated since the router chose it.
    if (!object || !object->activeInHierarchy()) return;
    // Handlers may add or remove components: walk a snapshot through Refs.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components()) receivers.emplace_back(c.get());
    // Each receiver is tested just before its turn, since an earlier handler may have removed or
    // disabled it.
    for (const Ref<Component>& c : receivers)
        if (c && c->isActiveAndEnabled()) Deliver(*c, kind, data);
}

}  // namespace engine
