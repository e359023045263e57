#pragma once

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Appends a copy of pixels to undoPixels (oldest dropped at maxUndoBuffers).
// Does nothing while undoEnabled is false.
void GrabUndoBufferNow(CanvasModel& c);

// Copies the newest snapshot back over pixels and removes it. Returns true when
// pixels were restored, so the caller uploads them.
bool DoUndo(CanvasModel& c);

}  // namespace gravlin_Tintwell
