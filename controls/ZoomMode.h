#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// The zoom-mode toggle: while it is on, the canvas paints nothing and the
// fingers zoom and pan; turning it off gives the draw mode back, unless the
// child chose another one meanwhile. Until its confirm button has been
// pressed once (ever), every change shows the hint of how to zoom.
class ZoomMode final : public engine::ComponentOf<ZoomMode> {
public:
    static constexpr const char* kAnimZoomKey = "Anim Zoom";

    engine::Ref<engine::SceneObject> canvasAnimZoom;
    engine::Ref<engine::Button> buttonOKAnimation;
    gravlin_Tintwell::DrawMode previousMode = gravlin_Tintwell::DrawMode::Default;

    void SetMode(bool value);
    void OnAnimationZoom();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnStart() override;

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
