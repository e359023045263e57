#include "controls/UPixelPerfectCamera.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void UPixelPerfectCamera::OnCreate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // A zero, negative or broken setting would give the camera no view (or an
    // infinite one): keep the size it has.
    if (!(pixelsToUnits > 0) || !std::isfinite(pixelsToUnits)) {
        engine::Log::Warning("pixelsToUnits must be above 0 at " + gameObject().name(),
                             &gameObject());
        return;
    }
    // No window yet (0 pixels high) leaves the size too.
    if (camera->pixelHeight() <= 0) return;
    camera->orthographicSize = float(camera->pixelHeight()) / pixelsToUnits * 0.5f;
}
