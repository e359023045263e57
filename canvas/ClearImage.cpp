/*
 * Overwrites the whole canvas from the clearing image or with clearColor, optionally as one undo
 * step. Buffers are checked before anything is written, so a refused clear returns false with the
 * pixels untouched.
 */
#include "canvas/ClearImage.h"

#include <cstring>

#include "canvas/CanvasGuard.h"
#include "canvas/Undo.h"

namespace gravlin_Tintwell {

bool ClearImageWithImage(CanvasModel& c) {
    if (!CanvasBuffersReady(c, "ClearImageWithImage", GuardNeeds::PixelsAndClearing)) return false;
    c.WillChangeAll();
    // The guard matched both buffers to texWidth x texHeight, so one size fits both.
    std::memcpy(c.pixels.data(), c.clearPixels.data(), c.pixels.size());
    return true;
}

namespace {

bool ClearWithColor(CanvasModel& c) {
    if (!CanvasBuffersReady(c, "ClearImage", GuardNeeds::Pixels)) return false;
    c.WillChangeAll();
    uint8_t* p = c.pixels.data();
    for (size_t i = 0; i < c.pixels.size(); i += 4) std::memcpy(p + i, &c.clearColor, 4);
    return true;
}

}  // namespace

bool ClearImage(CanvasModel& c, bool updateUndoBuffer, bool usingClearingImage) {
    const bool step = c.undoEnabled && updateUndoBuffer;
    if (step) GrabUndoBufferNow(c);
    // A refused clear still reaches FinishUndoStep, so the step begun above is not left open.
    const bool cleared = usingClearingImage ? ClearImageWithImage(c) : ClearWithColor(c);
    // Clearing a clear page is no step to undo.
    if (step) FinishUndoStep(c);
    return cleared;
}

}  // namespace gravlin_Tintwell
