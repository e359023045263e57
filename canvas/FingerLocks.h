#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// The lock areas of the fingers that paint at once: each finger's stroke
// stays inside the area where it began, also while another finger paints in
// another area. The dabs read lockMaskPixels; Use puts the finger's lock
// there before it paints. Fingers that begin in the same region of the mask
// layer share one lock buffer; others have one each, kept aside while
// another finger paints and freed when the gesture ends.
class FingerLocks {
public:
    static constexpr int kFingers = 20;

    // Finger f's lock area from the seed (x, y) (CreateAreaLockMask), or
    // that of a finger already in the same region. The buffer it is built in
    // becomes lockMaskPixels.
    void Build(CanvasModel& c, int finger, int x, int y);
    // Puts finger f's lock area into lockMaskPixels; false when it has none
    // (its seed found no area), so that it paints nothing.
    bool Use(CanvasModel& c, int finger);
    // The finger lifted; it has no lock area until it is built again.
    void Lift(int finger);
    // Every finger lifted: the lock area last used stays in lockMaskPixels, the
    // buffers kept aside are freed.
    void EndGesture();
    // Lock buffers allocated, the one in lockMaskPixels included (for tests).
    int Buffers(const CanvasModel& c) const;

private:
    struct Slot {
        std::vector<uint8_t> parked;  // empty while the slot's buffer is lockMaskPixels
        int users = 0;
        // What the lock was built from: another finger may share it when it
        // would build the very same region.
        bool shareable = false;
        Color32 seed{}, paint{};
        uint8_t threshold = 0;
        bool useThreshold = false;
    };
    const std::vector<uint8_t>& BufferOf(const CanvasModel& c, int slot) const;
    int SharedSlot(const CanvasModel& c, int x, int y) const;
    int FreeSlot();
    void Activate(CanvasModel& c, int slot);

    std::vector<Slot> slots_;
    std::array<int, kFingers> slotOf_ = Unassigned();
    int active_ = -1;  // the slot whose buffer is lockMaskPixels; -1: none is

    static std::array<int, kFingers> Unassigned() {
        std::array<int, kFingers> a{};
        a.fill(-1);
        return a;
    }
};

}  // namespace gravlin_Tintwell
