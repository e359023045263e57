#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace gravlin_Tintwell {

// The brush-size slider: its value (truncated) is the canvas's brush radius.
// Re-applied whenever the slider's panel is shown again.
class BrushSizeUI final : public engine::ComponentOf<BrushSizeUI> {
public:
    engine::Ref<engine::Slider> slider;

    void SetBrush();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    engine::Ref<Tintwell> tintwell_;
    bool started_ = false;
};

// Logs the error of a slider control that has no slider to work with.
void LogNoSlider(const engine::SceneObject& object);

}  // namespace gravlin_Tintwell
