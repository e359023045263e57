#pragma once

#include "canvas/Tintwell.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

// The colour sampler panel. Each time the panel opens it captures the screen
// once (at the end of that frame); dragging over the colour area then reads
// single pixels of that capture, 200 screen pixels to the left of the finger
// so the finger does not hide the sample point.
class Picker final : public engine::ComponentOf<Picker> {
public:
    static constexpr float kSampleOffsetX = 200;

    engine::Color output{1, 1, 1, 1};
    engine::Ref<engine::SceneObject> rectArea;     // the colour area
    engine::Ref<engine::SceneObject> pickerPoint;  // the marker of the sample point
    engine::Ref<engine::Image> currentColorPicker;
    engine::Ref<engine::Image> currentColor;
    engine::TextureHandle Colortex;
    engine::TextureHandle ss;

    // The on-screen size of a UI rectangle (size times its accumulated scale);
    // `corner` gets the world position minus half of it.
    static engine::Vector2 GetScreenSize(const engine::SceneObject& rect,
                                         engine::Vector2* corner = nullptr);

    void OnPickerColor();
    void OnPicker();
    void PickerPoint();
    void SetColor();

    // The sample point for a pointer at `screen`, in the colour area's own space.
    engine::Vector2 SamplePoint(engine::Vector2 screen) const;

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Capture();
    engine::Vector2 PointerPosition() const;

    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
