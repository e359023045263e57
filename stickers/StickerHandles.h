#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace stickers {

class Sticker;

// The rows of the window between two bars, in window pixels from the bottom
// (a missing bar leaves the window's edge); what stickers and their handles
// keep to.
struct ScreenBand {
    float low = 0, high = 0;
};
ScreenBand BandBetween(const engine::SceneObject* bottomBar, const engine::SceneObject* topBar);

// Sides of a handle button as a finger needs it: the drawn face follows the
// sticker's size rule, the touch area never shrinks below this (units of the
// controls' canvas).
inline constexpr float kHandleTouchSize = 64;

// The handle buttons of the selected sticker (delete at its top-left
// corner, confirm at the top-right, its colour at the bottom-left when it has
// one), on the controls' canvas: a finger's size at every zoom, at the
// sticker's corners as it grows and turns, and kept on the screen between
// the two bars so that each stays reachable.
class StickerHandles final : public engine::ComponentOf<StickerHandles> {
public:
    engine::Ref<engine::SceneObject> topBar, bottomBar;
    // Panels the handles keep off while they are open (the sticker panel):
    // a handle that would lie on one goes just above it.
    std::vector<engine::Ref<engine::SceneObject>> avoid;
    engine::Ref<engine::SceneObject> deleteButton, allowButton, colorButton;
    // After the confirm button deselected the sticker (the screen gives back
    // the tool that was in use).
    std::function<void()> onConfirmed;
    // While true the handles hide (something opened over the screen that
    // they must not cover).
    std::function<bool()> hidden;

    // The buttons as children of `parent` (a full-screen object of the
    // controls' canvas), hidden until a sticker is selected.
    static StickerHandles& Build(engine::SceneObject& parent);

    // The selected sticker of any kind, or nullptr.
    static Sticker* SelectedSticker();

    void VisitRefs(engine::RefVisitor& v) override {
        v(topBar);
        v(bottomBar);
        v(deleteButton);
        v(allowButton);
        v(colorButton);
        v(avoid);
    }

protected:
    void OnLateUpdate() override;
};

}  // namespace stickers
