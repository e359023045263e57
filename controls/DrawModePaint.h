#pragma once

#include <functional>

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

// One toggle of the mode bar: turning it on selects its draw mode. Stamps are
// placed only by the single-pointer input path, so `Stample` switches the
// canvas to it; turning the toggle off goes back to the touch path if that
// was in use when the toggles started. The toggles share a group that turns
// the old one off before the new one on.
class DrawModePaint final : public engine::ComponentOf<DrawModePaint> {
public:
    gravlin_Tintwell::DrawMode drawMode = gravlin_Tintwell::DrawMode::Default;
    bool previusTouch = false;

    // Deselects the stickers of every kind but the one edited in `mode` (all
    // of them for a painting mode). The painting screen installs it; until
    // then nothing is deselected.
    // hook: DrawModePaint::allowStickers
    static inline std::function<void(gravlin_Tintwell::DrawMode mode)> allowStickers;

    void SetMode(bool isOn);

    void VisitRefs(engine::RefVisitor& v) override {
        v(toggle_);
        v(tintwell_);
    }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Toggle> toggle_;
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
