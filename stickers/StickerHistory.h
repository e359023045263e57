#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Tintwell.h"
#include "canvas/UndoAction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace stickers {

// Every sticker of the page as undo keeps it: per kind, in the order of the
// kinds, each sticker's id and what it shows, as the kind writes it.
using LayerState = std::vector<std::pair<int, std::string>>;
using PageStickers = std::vector<LayerState>;

// Makes what the child does to the stickers undo steps in the canvas's
// undo list, beside the strokes: placing, moving, turning, resizing,
// recolouring, retyping and deleting. Once a frame it compares the stickers
// with what it last recorded; a change becomes a new step, or joins the
// newest step while it is this one's and no finger or button went down
// since (a drag, a slider moved to its end, a word typed). Stickers restored
// from the store, or cleared by it, are taken as they are, with no step.
class StickerHistory final : public engine::ComponentOf<StickerHistory> {
public:
    static inline engine::Ref<StickerHistory> instance;
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;

    // "Start again": the paint and every sticker cleared as one undo step.
    static void ClearPage(gravlin_Tintwell::Tintwell& canvas);

    static PageStickers Capture();
    // Brings every kind's layer to `state`: the stickers whose ids it lists
    // keep their objects and take its values, the others go, the missing
    // ones come back.
    static void Apply(const PageStickers& state);

    void VisitRefs(engine::RefVisitor& v) override { v(canvas); }

protected:
    void OnCreate() override { instance = this; }
    void OnLateUpdate() override;

private:
    class Step;
    // What was last recorded; nullopt until the first frame.
    std::optional<PageStickers> recorded_;
    std::shared_ptr<Step> last_;  // the newest step this made
    int restores_ = -1;           // StickerManager::Restores() when last seen
    bool pressedSinceLast_ = false;
};

}  // namespace stickers
