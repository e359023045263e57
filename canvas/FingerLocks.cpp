/*
 * Keeps a lock buffer per painted region and swaps the one in use into the canvas's
 * lockMaskPixels. Build gives a finger a slot, shared or its own, and Use brings that slot's
 * buffer in before the finger paints. Each slot counts its fingers; Lift lowers the count, and a
 * slot at zero can be reused. Buffers are moved, not copied, so a switch costs the same at any
 * canvas size.
 */
#include "canvas/FingerLocks.h"

#include "canvas/LockArea.h"

namespace gravlin_Tintwell {
namespace {

bool ValidFinger(int finger) {
    return finger >= 0 && finger < FingerLocks::kFingers;
}

// Does no checks: callers first make sure that (x, y) is on the canvas and the mask has the
// canvas's size.
Color32 MaskColorAt(const CanvasModel& c, int x, int y) {
    const uint8_t* p = &c.maskPixels[(size_t(y) * size_t(c.texWidth) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

// The active slot's own parked vector is empty, as its buffer has been moved into the canvas, so
// it must be read from there.
const std::vector<uint8_t>& FingerLocks::BufferOf(const CanvasModel& c, int slot) const {
    return slot == active_ ? c.lockMaskPixels : slots_[size_t(slot)].parked;
}

// A region of the mask layer grown from a seed of the same colour with the
// same tests is the same region wherever in it the seed lies. Not while
// filling: a fill leaves its own region in the lock buffer.
int FingerLocks::SharedSlot(const CanvasModel& c, int x, int y) const {
    if (!c.useMaskLayerOnly || c.drawMode == DrawMode::FloodFill || !c.InCanvas(x, y) ||
        c.maskPixels.size() != c.BufferBytes())
        return -1;
    const Color32 seed = MaskColorAt(c, x, y);
    const size_t at = (size_t(y) * size_t(c.texWidth) + size_t(x)) * 4;
    for (size_t s = 0; s < slots_.size(); ++s) {
        const Slot& slot = slots_[s];
        if (slot.users == 0 || !slot.shareable || slot.seed != seed || slot.paint != c.paintColor ||
            slot.threshold != c.paintThreshold || slot.useThreshold != c.useThreshold)
            continue;
        const std::vector<uint8_t>& lock = BufferOf(c, int(s));
        // Equal colours and settings are not enough, since two separate areas of paper match in
        // both. The lock byte at the new seed must be 1, which shows that the seed lies inside
        // this slot's region.
        if (lock.size() == c.BufferBytes() && lock[at] == 1) return int(s);
    }
    return -1;
}

int FingerLocks::FreeSlot() {
    // Reusing the active slot lets the new lock be built in the buffer already in place.
    if (active_ >= 0 && slots_[size_t(active_)].users == 0) return active_;  // no swap
    for (size_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].users == 0) return int(s);
    slots_.emplace_back();
    return int(slots_.size()) - 1;
}

void FingerLocks::Activate(CanvasModel& c, int slot) {
    if (slot == active_) return;
    if (active_ >= 0) {
        // The outgoing buffer has to be parked first, or the next line would overwrite it.
        slots_[size_t(active_)].parked = std::move(c.lockMaskPixels);
        c.lockMaskPixels = std::move(slots_[size_t(slot)].parked);
    } else {
        // The buffer a stroke of the mouse left becomes this slot's.
        slots_[size_t(slot)].parked = {};
    }
    active_ = slot;
}

void FingerLocks::Build(CanvasModel& c, int finger, int x, int y) {
    if (!ValidFinger(finger)) return;
    // Gives up the finger's earlier slot first; otherwise its count would never return to zero. If
    // the finger was the only user of the active slot, FreeSlot hands that same slot back.
    Lift(finger);
    int slot = SharedSlot(c, x, y);
    if (slot >= 0) {
        Activate(c, slot);
        // Sharing skips CreateAreaLockMask, so the new seed is stored here.
        c.initialX = x;
        c.initialY = y;
    } else {
        slot = FreeSlot();
        Activate(c, slot);
        // Taken only after FreeSlot, which may grow slots_ and so move its elements.
        Slot& s = slots_[size_t(slot)];
        s.shareable =
            c.useMaskLayerOnly && c.InCanvas(x, y) && c.maskPixels.size() == c.BufferBytes();
        // The colour is read only when the seed and the mask size allow it. Otherwise the old
        // value stays, and SharedSlot passes over the slot.
        if (s.shareable) s.seed = MaskColorAt(c, x, y);
        s.paint = c.paintColor;
        s.threshold = c.paintThreshold;
        s.useThreshold = c.useThreshold;
        // Comes after Activate, because the lock is built in whichever buffer is lockMaskPixels at
        // that moment.
        CreateAreaLockMask(c, x, y);
    }
    ++slots_[size_t(slot)].users;
    slotOf_[size_t(finger)] = slot;
}

bool FingerLocks::Use(CanvasModel& c, int finger) {
    if (!ValidFinger(finger) || slotOf_[size_t(finger)] < 0) return false;
    Activate(c, slotOf_[size_t(finger)]);
    return true;
}

void FingerLocks::Lift(int finger) {
    if (!ValidFinger(finger)) return;
    int& slot = slotOf_[size_t(finger)];
    if (slot >= 0) --slots_[size_t(slot)].users;
    // Marks the finger as having no slot, so a second Lift does not lower the count twice.
    slot = -1;
}

void FingerLocks::EndGesture() {
    for (size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s].users > 0) continue;
        // For the active slot this changes nothing: its buffer is in lockMaskPixels, which is not
        // touched here.
        slots_[s].parked = {};
    }
}

int FingerLocks::Buffers(const CanvasModel& c) const {
    int n = c.lockMaskPixels.empty() ? 0 : 1;
    for (size_t s = 0; s < slots_.size(); ++s)
        if (int(s) != active_ && !slots_[s].parked.empty()) ++n;
    return n;
}

}  // namespace gravlin_Tintwell
