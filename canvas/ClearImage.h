#pragma once

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Clears the artwork: an undo snapshot first when undoEnabled and
// updateUndoBuffer; then the clearing image when usingClearingImage, else
// clearColor everywhere. Returns true when pixels changed (upload them).
bool ClearImage(CanvasModel& c, bool updateUndoBuffer, bool usingClearingImage);

// Copies clearPixels over pixels. Returns true when it did.
bool ClearImageWithImage(CanvasModel& c);

}  // namespace gravlin_Tintwell
