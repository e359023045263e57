#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace gravlin_Tintwell {

// The pattern toggle: on, it shows the pattern panel and paints patterns;
// off, it only hides the panel (the draw mode stays until another is chosen).
// A canvas that paints no patterns gets the toggle switched off for taps.
class ToggleCustomPatternModeUI final : public engine::ComponentOf<ToggleCustomPatternModeUI> {
public:
    engine::Ref<engine::SceneObject> customPanel;

    void SetMode();

    void VisitRefs(engine::RefVisitor& v) override {
        v(customPanel);
        v(toggle_);
        v(tintwell_);
    }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Toggle> toggle_;
    engine::Ref<Tintwell> tintwell_;
};

}  // namespace gravlin_Tintwell
