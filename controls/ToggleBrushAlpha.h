#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

// The blend toggle: on, the brushes blend towards the colour instead of covering.
// Other controls write the canvas's blend switch too (the eraser clears it,
// the opacity slider sets it), so the toggle shows the canvas's switch as it
// is, whoever wrote it last.
class ToggleBrushAlpha final : public engine::ComponentOf<ToggleBrushAlpha> {
public:
    engine::Ref<engine::Toggle> toggle;

    void SetAlpha();

    void VisitRefs(engine::RefVisitor& v) override {
        v(toggle);
        v(tintwell_);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void ShowCanvasState();

    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
