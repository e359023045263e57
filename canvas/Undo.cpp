/*
 * Keeps whole copies of the canvas pixels in undoPixels and writes the newest one back on undo, so
 * a grab has to come before the edit it should take back.
 */
#include "canvas/Undo.h"

#include <cstring>

#include "canvas/CanvasGuard.h"

namespace gravlin_Tintwell {

void GrabUndoBufferNow(CanvasModel& c) {
    if (!c.undoEnabled) return;
    if (!CanvasBuffersReady(c, "GrabUndoBufferNow", GuardNeeds::Pixels)) return;
    c.undoPixels.PushCopy(c.pixels.data(), c.pixels.size(), c.maxUndoBuffers);
}

bool DoUndo(CanvasModel& c) {
    if (!c.undoEnabled || c.undoPixels.empty()) return false;
    const auto& newest = c.undoPixels.back();
    if (newest.size() != c.pixels.size()) {
        // Taken before the canvas changed size: it can never be restored.
        WarnSkipped("DoUndo", "the snapshot does not match the canvas size and was dropped");
        c.undoPixels.PopBack();
        return false;
    }
    // The size check above makes this copy fit, and PopBack must wait until newest has been read.
    std::memcpy(c.pixels.data(), newest.data(), newest.size());
    c.undoPixels.PopBack();
    return true;
}

}  // namespace gravlin_Tintwell
