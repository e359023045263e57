/*
 * Turns a window size in pixels into the canvas rectangle. The height is first cut down to the
 * band between the clear strips, the scale factor is worked out from that band and the full width,
 * and both are then divided by it. The calls without arguments use the current engine's window, or
 * 0 x 0 when no engine exists.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

Vector2 WindowSize() {
    if (!Engine::HasCurrent()) return {};
    const Engine& e = Engine::Current();
    return {float(e.windowWidth()), float(e.windowHeight())};
}

}  // namespace

Canvas::Band Canvas::BandFor(float screenHeight) const {
    // Never a band of nothing: a strip larger than the window leaves a pixel.
    const float bottom = std::clamp(clearBottom, 0.0f, std::max(0.0f, screenHeight - 1));
    // The bottom strip is served first and the top gets what remains: in an 800 pixel window,
    // strips of 500 below and 400 above become 500 and 299, leaving a band of 1.
    const float top = std::clamp(clearTop, 0.0f, std::max(0.0f, screenHeight - 1 - bottom));
    return {bottom, screenHeight > 0 ? screenHeight - bottom - top : 0};
}

float Canvas::ScaleFactorFor(float screenWidth, float screenHeight) const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return CanvasScaleFactor(scaler->scaling, screenWidth, BandFor(screenHeight).height);
}

float Canvas::scaleFactor() const {
    const Vector2 size = WindowSize();
    return ScaleFactorFor(size.x, size.y);
}

Rect Canvas::CanvasRectFor(float screenWidth, float screenHeight) const {
    const float scale = ScaleFactorFor(screenWidth, screenHeight);
    const Band band = BandFor(screenHeight);
    return {0, band.bottom / scale, screenWidth / scale, band.height / scale};
}

Rect Canvas::CanvasRect() const {
    const Vector2 size = WindowSize();
    return CanvasRectFor(size.x, size.y);
}

bool Canvas::isRootCanvas() const {
    for (const SceneObject* o = owner().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
