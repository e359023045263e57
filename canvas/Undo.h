#pragma once

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Begins an undo step: undoing it brings pixels back to what they are now.
// Does nothing while undoEnabled is false.
void GrabUndoBufferNow(CanvasModel& c);

// Ends the current step (a stroke ended): a step that changed no pixel leaves
// the list as it was, a step with changes drops what was undone.
void FinishUndoStep(CanvasModel& c);

// Brings pixels back to the newest step's start, keeping the undone change for
// DoRedo. Returns true when pixels were restored, so the caller uploads them.
bool DoUndo(CanvasModel& c);

// Puts back the newest undone change. Returns true when pixels changed.
bool DoRedo(CanvasModel& c);

bool CanUndo(const CanvasModel& c);
bool CanRedo(const CanvasModel& c);

}  // namespace gravlin_Tintwell
