/*
 * Passes clicks on three optional buttons to one zoom camera, with the handlers hooked at
 * creation.
 */
#pragma once

#include "controls/PinchZoomCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The three zoom buttons: in, out and back to the whole picture.
class ZoomButton final : public engine::ComponentOf<ZoomButton> {
public:
    engine::Ref<PinchZoomCamera> camZoom;
    engine::Ref<engine::Button> zoomIn, zoomOut, reset;

    void OnZoomIn() {
        if (camZoom) camZoom->ZoomIn();
    }
    void OnZoomOut() {
        if (camZoom) camZoom->ZoomOut();
    }
    void OnReset() {
        if (camZoom) camZoom->ResetCamera();
    }

    void VisitRefs(engine::RefVisitor& v) override {
        v(camZoom);
        v(zoomIn);
        v(zoomOut);
        v(reset);
    }

protected:
    // A button must be assigned before this runs, since an unset one gets no handler; camZoom is
    // tested at each click, so it may be set later.
    void OnCreate() override {
        if (zoomIn) zoomIn->onClick.Add([this] { OnZoomIn(); });
        if (zoomOut) zoomOut->onClick.Add([this] { OnZoomOut(); });
        if (reset) reset->onClick.Add([this] { OnReset(); });
    }
};
