#pragma once

namespace gravlin_Tintwell {

// What an undo step changes beside the pixels (the stickers on the picture):
// undoing the step calls Undo, redoing it Redo. Steps of both kinds share one
// list, so undo and redo go back and forth through strokes and the rest in
// the order the child made them.
class UndoAction {
public:
    virtual ~UndoAction() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

}  // namespace gravlin_Tintwell
