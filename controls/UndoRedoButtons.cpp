/*
 * Looks up the canvas once at start, hooks whichever buttons are assigned, then rereads each frame
 * what can be undone or redone.
 */
#include "controls/UndoRedoButtons.h"

#include "controls/CanvasLookup.h"

void UndoRedoButtons::OnStart() {
    tintwell_ = TakeCanvas(gameObject());
    // The handlers keep this copy of the reference instead of the component and test it at each
    // click.
    engine::Ref<gravlin_Tintwell::Tintwell> canvas = tintwell_;
    if (undo)
        undo->onClick.Add([canvas] {
            if (canvas) canvas->DoUndo();
        });
    if (redo)
        redo->onClick.Add([canvas] {
            if (canvas) canvas->DoRedo();
        });
    OnLateUpdate();
}

void UndoRedoButtons::OnLateUpdate() {
    const bool canUndo = tintwell_ && tintwell_->CanUndo();
    const bool canRedo = tintwell_ && tintwell_->CanRedo();
    if (undo) undo->SetInteractable(canUndo);
    if (redo) redo->SetInteractable(canRedo);
}
