#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The undo and redo buttons: a click undoes or redoes one step of the canvas,
// and each button is greyed out and not pressable while there is nothing for
// it to do. Strokes, fills, clears and undos all change that, so it is read
// from the canvas once a frame rather than hooked into each of them.
class UndoRedoButtons final : public engine::ComponentOf<UndoRedoButtons> {
public:
    engine::Ref<engine::Button> undo, redo;

    void VisitRefs(engine::RefVisitor& v) override {
        v(undo);
        v(redo);
        v(tintwell_);
    }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
