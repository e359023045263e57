/*
 * Turns per-frame pointer samples into press, release, click and drag events for opaque object
 * ids. For each sample Process updates the position and hovered object, then runs Press, Move and
 * Release in that order, so a sample that goes down and up at once still gives a full click.
 * Targets are chosen at the press and kept in the pointer's entry until the release or until
 * Forget clears them.
 */
#include "engine/ui/PointerRouter.h"

namespace engine {

PointerEventData PointerRouter::Data(int id, const Pointer& p, Vector2 delta) const {
    return {id, p.position, p.pressPosition, delta, p.dragging};
}

PointerRouter::ObjectId PointerRouter::HandlerFor(ObjectId hit, PointerEventKind kind) const {
    return hit == 0 ? 0 : hooks_.handlerFor(hit, kind);
}

void PointerRouter::Send(ObjectId target, PointerEventKind kind,
                         const PointerEventData& data) const {
    if (target != 0) hooks_.send(target, kind, data);
}

void PointerRouter::Process(std::span<const PointerSample> samples) {
    for (const PointerSample& s : samples) {
        auto [it, added] = pointers_.try_emplace(s.pointerId);
        Pointer& p = it->second;
        // A pointer seen for the first time has no earlier position, so its delta is zero rather
        // than a jump.
        const Vector2 delta = added ? Vector2{} : s.position - p.position;
        p.position = s.position;
        p.hovered = hooks_.raycast(s.position);
        if (s.pressed && !p.held) Press(s.pointerId, p);
        if (p.held) Move(s.pointerId, p, delta);
        if (s.released && p.held) Release(s.pointerId, p, delta);
    }
    // A finger stays known in the frame it lifts, then is forgotten; the
    // mouse stays known for hovering.
    std::erase_if(pointers_, [&](const auto& entry) {
        // A held pointer is kept even when a frame brings no sample for it, so its release can
        // still reach the pressed object.
        if (entry.first < 0 || entry.second.held) return false;
        for (const PointerSample& s : samples)
            if (s.pointerId == entry.first) return false;
        return true;
    });
}

void PointerRouter::Press(int id, Pointer& p) {
    p.held = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    p.pressed = HandlerFor(p.hovered, PointerEventKind::Down);
    // Without this fallback an object that handles only clicks would never count as pressed, and
    // Release would not click it.
    if (p.pressed == 0) p.pressed = HandlerFor(p.hovered, PointerEventKind::Click);
    p.dragTarget = HandlerFor(p.hovered, PointerEventKind::BeginDrag);
    Send(p.pressed, PointerEventKind::Down, Data(id, p, {}));
}

void PointerRouter::Move(int id, Pointer& p, Vector2 delta) {
    if (p.dragTarget == 0) return;
    if (!p.dragging) {
        // Distance is measured from the press point, so slow movement adds up; a move of exactly
        // dragThreshold does not start a drag.
        if ((p.position - p.pressPosition).Length() <= dragThreshold) return;
        p.dragging = true;
        if (p.pressed != 0 && p.pressed != p.dragTarget) {
            // The drag takes the pointer over: the pressed control lets go.
            Send(p.pressed, PointerEventKind::Up, Data(id, p, delta));
            p.pressed = 0;
            p.eligibleForClick = false;
        }
        Send(p.dragTarget, PointerEventKind::BeginDrag, Data(id, p, delta));
    }
    // The move that starts a drag also sends its own Drag, while a pointer held still sends none.
    if (delta.x != 0 || delta.y != 0)
        Send(p.dragTarget, PointerEventKind::Drag, Data(id, p, delta));
}

void PointerRouter::Release(int id, Pointer& p, Vector2 delta) {
    // Taken before the flags are cleared, so the events of a release that ends a drag still report
    // dragging.
    const PointerEventData data = Data(id, p, delta);
    Send(p.pressed, PointerEventKind::Up, data);
    const ObjectId clickHandler = HandlerFor(p.hovered, PointerEventKind::Click);
    // The zero check matters because both ids are 0 when nothing was pressed and nothing clickable
    // is hovered.
    if (p.eligibleForClick && p.pressed != 0 && p.pressed == clickHandler) {
        Send(p.pressed, PointerEventKind::Click, data);
    }
    if (p.dragging) Send(p.dragTarget, PointerEventKind::EndDrag, data);
    p.held = p.dragging = p.eligibleForClick = false;
    p.pressed = p.dragTarget = 0;
}

bool PointerRouter::IsPointerOverObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.hovered != 0;
}

PointerRouter::ObjectId PointerRouter::PressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? 0 : it->second.pressed;
}

// held stays set, so a later release still runs and resets the pointer, just without the forgotten
// object as a target.
void PointerRouter::Forget(ObjectId object) {
    for (auto& [id, p] : pointers_) {
        if (p.hovered == object) p.hovered = 0;
        if (p.pressed == object) p.pressed = 0, p.eligibleForClick = false;
        if (p.dragTarget == object) p.dragTarget = 0, p.dragging = false;
    }
}

}  // namespace engine
