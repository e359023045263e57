/*
 * Connects a CanvasModel to its UndoList: calls that touch pixels pass the buffer, its size and
 * the step limit. Grabbing opens a step, finishing closes it, and undo and redo write straight
 * into pixels and report the touched tiles in changedTiles. Switching undoEnabled off blocks new
 * steps, undo and redo but leaves the kept steps in place.
 */
#include "canvas/Undo.h"

#include <string_view>

#include "canvas/CanvasGuard.h"

namespace gravlin_Tintwell {
namespace {

bool Restored(UndoList::Result result, std::string_view operation) {
    // Taken before the canvas changed size: it can never be restored.
    if (result == UndoList::Result::WrongSize)
        WarnSkipped(operation, "the snapshot does not match the canvas size and was dropped");
    return result == UndoList::Result::Done;
}

}  // namespace

void GrabUndoBufferNow(CanvasModel& c) {
    if (!c.undoEnabled) return;
    if (!CanvasBuffersReady(c, "GrabUndoBufferNow", GuardNeeds::Pixels)) return;
    c.undoPixels.Begin(c.pixels.data(), c.pixels.size(), c.texWidth, c.texHeight, c.maxUndoBuffers);
}

void FinishUndoStep(CanvasModel& c) {
    c.undoPixels.Finish(c.pixels.data(), c.pixels.size(), c.texWidth, c.texHeight,
                        c.maxUndoBuffers);
}

bool DoUndo(CanvasModel& c) {
    if (!c.undoEnabled || c.undoPixels.empty()) return false;
    // Undo finishes the open step first, so a lone step that changed nothing still ends here as
    // Nothing, a false without a warning.
    return Restored(c.undoPixels.Undo(c.pixels.data(), c.pixels.size(), c.texWidth, c.texHeight,
                                      c.maxUndoBuffers, &c.changedTiles),
                    "DoUndo");
}

bool DoRedo(CanvasModel& c) {
    if (!c.undoEnabled || c.undoPixels.RedoSize() == 0) return false;
    return Restored(c.undoPixels.Redo(c.pixels.data(), c.pixels.size(), c.texWidth, c.texHeight,
                                      c.maxUndoBuffers, &c.changedTiles),
                    "DoRedo");
}

bool CanUndo(const CanvasModel& c) {
    return c.undoEnabled && c.undoPixels.CanUndo();
}

bool CanRedo(const CanvasModel& c) {
    return c.undoEnabled && c.undoPixels.CanRedo();
}

}  // namespace gravlin_Tintwell
