#pragma once

#include "controls/BrushChoicePanel.h"
#include "engine/ui/Slider.h"

namespace gravlin_Tintwell {

// The brush images (slot 0), with a size slider: at 64 exactly a brush is
// used as drawn, at any other value as a bilinear copy of n x n pixels
// (n the value, truncated). Scaling happens only on a choice or a change of
// the slider, never per dab. A size that is not a number or under 1 is
// refused with a warning, and the canvas keeps its brush.
class CustomBrushPanel final : public engine::ComponentOf<CustomBrushPanel, BrushChoicePanel> {
public:
    static constexpr float kUnscaledSize = 64;

    engine::Ref<engine::Slider> slider;

    // Rescales the current brush to the slider and has the canvas re-read it.
    void OnSliderChange();

    void VisitRefs(engine::RefVisitor& v) override {
        BrushChoicePanel::VisitRefs(v);
        v(slider);
    }

protected:
    int Slot() const override { return 0; }
    const std::vector<engine::TextureHandle>* Family() const override {
        return brushPaint ? &brushPaint->brush : nullptr;
    }
    engine::TextureHandle ImageFor(size_t index) override;

private:
    // A copy of `image` at the slider's size (or the image itself at 64 unless
    // `always`); null when the size is refused.
    engine::TextureHandle Scaled(const engine::TextureHandle& image, bool always);
};

}  // namespace gravlin_Tintwell
