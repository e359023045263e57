/*
 * Overwrites the whole artwork with either a stored image or one colour, after an optional undo
 * snapshot.
 */
#include "canvas/ClearImage.h"

#include <cstring>

#include "canvas/CanvasGuard.h"
#include "canvas/Undo.h"

namespace gravlin_Tintwell {

bool ClearImageWithImage(CanvasModel& c) {
    if (!CanvasBuffersReady(c, "ClearImageWithImage", GuardNeeds::PixelsAndClearing)) return false;
    std::memcpy(c.pixels.data(), c.clearPixels.data(), c.pixels.size());
    return true;
}

bool ClearImage(CanvasModel& c, bool updateUndoBuffer, bool usingClearingImage) {
    // The snapshot has to come before either branch writes, or it would hold the cleared pixels.
    if (c.undoEnabled && updateUndoBuffer) GrabUndoBufferNow(c);
    if (usingClearingImage) return ClearImageWithImage(c);
    if (!CanvasBuffersReady(c, "ClearImage", GuardNeeds::Pixels)) return false;
    uint8_t* p = c.pixels.data();
    // The guard has established a size of width * height * 4, so the last four-byte copy ends
    // exactly at the buffer's end.
    for (size_t i = 0; i < c.pixels.size(); i += 4) std::memcpy(p + i, &c.clearColor, 4);
    return true;
}

}  // namespace gravlin_Tintwell
