/*
 * Turns sticker changes into undo steps by comparing snapshots of the whole page. A difference
 * from recorded_ either extends last_ or becomes a new Step with the page before and after. Undo
 * and redo apply one of the two and make it recorded_, so that the next late update does not take
 * the result for a new change.
 */
#include "stickers/StickerHistory.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "stickers/Sticker.h"
#include "stickers/StickerManager.h"

namespace stickers {

// One undo step of the stickers: the page before and after it.
class StickerHistory::Step final : public gravlin_Tintwell::UndoAction {
public:
    Step(PageStickers before, PageStickers after)
        : before(std::move(before)), after(std::move(after)) {}
    void Undo() override { Restore(before); }
    void Redo() override { Restore(after); }

    PageStickers before, after;

private:
    static void Restore(const PageStickers& state) {
        Apply(state);
        if (StickerHistory* history = instance.get()) {
            history->recorded_ = state;
            history->pressedSinceLast_ = true;  // the next change is a step of its own
        }
    }
};

namespace {

bool PressBegan() {
    if (!engine::Engine::HasCurrent()) return false;
    const engine::Input& input = engine::Engine::Current().input();
    if (input.GetMouseButtonDown(0)) return true;
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

PageStickers StickerHistory::Capture() {
    PageStickers page;
    for (StickerManager* kind : StickerManager::Kinds()) page.push_back(kind->CaptureLayer());
    return page;
}

void StickerHistory::Apply(const PageStickers& state) {
    const std::vector<StickerManager*> kinds = StickerManager::Kinds();
    // Layers are matched by position alone, so a state must come from a Capture with the same
    // order of kinds.
    for (size_t i = 0; i < kinds.size() && i < state.size(); ++i) kinds[i]->RestoreLayer(state[i]);
}

void StickerHistory::OnLateUpdate() {
    if (PressBegan()) pressedSinceLast_ = true;
    PageStickers now = Capture();
    if (!recorded_ || restores_ != StickerManager::Restores()) {
        // The store put these here: nothing the child did.
        restores_ = StickerManager::Restores();
        recorded_ = std::move(now);
        // Otherwise a later change could join a step whose before page is older than the restore.
        last_.reset();
        return;
    }
    if (now == *recorded_) return;
    gravlin_Tintwell::Tintwell* picture = canvas.get();
    // The step must still be the newest in the canvas's list, or a change made after other actions
    // would be written into an older step.
    if (picture && last_ && !pressedSinceLast_ && picture->NewestUndoAction() == last_.get()) {
        last_->after = now;  // the same gesture or word goes on
    } else if (picture) {
        // Leaves recorded_ moved from, so it must not be read until it is refilled below.
        last_ = std::make_shared<Step>(std::move(*recorded_), now);
        picture->AddUndoAction(last_);
    }
    recorded_ = std::move(now);
    pressedSinceLast_ = false;
}

void StickerHistory::ClearPage(gravlin_Tintwell::Tintwell& canvas) {
    StickerHistory* history = instance.get();
    PageStickers before = Capture();
    // One empty layer per kind; a page without layers would make Apply clear nothing.
    PageStickers empty(before.size());
    canvas.GrabUndoBufferNow();
    canvas.ClearImage(false);
    Apply(empty);
    if (before != empty) {
        auto step = std::make_shared<Step>(std::move(before), empty);
        // Attached between the grab and the finish, so that it belongs to the paint's step.
        canvas.AttachUndoAction(step);
        if (history) history->last_ = step;
    }
    canvas.FinishUndoStep();
    if (history) {
        // Recorded at once, or the next late update would add a second step for the vanished
        // stickers.
        history->recorded_ = empty;
        history->pressedSinceLast_ = true;
    }
}

}  // namespace stickers
