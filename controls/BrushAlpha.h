#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace gravlin_Tintwell {

// The opacity slider: its value is the canvas's blend strength. At the
// slider's top the brush paints without blending, anywhere below it blends
// (unless brushCustom keeps blending always on).
class BrushAlpha final : public engine::ComponentOf<BrushAlpha> {
public:
    static constexpr float kMinStrength = 0.00001f;
    static constexpr float kMaxStrength = 0.1f;

    bool brushCustom = false;
    bool customAlphaValue = false;
    float minAlphValue = 0;
    float maxAlphValue = 0;
    bool customMaxValue = false;
    float maxValue = 0;
    engine::Ref<engine::Slider> slider;
    float sliderValue = 0.1f;

    void SetAlpha();
    // Sets the canvas's blending switch for the slider's value.
    void BrushAlhpa();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    engine::Ref<Tintwell> tintwell_;
    bool started_ = false;
};

}  // namespace gravlin_Tintwell
