/*
 * Works out a canvas's scale and its rectangle in canvas units from a screen size and the
 * CanvasScaler on the same object.
 */
#include "engine/ui/Canvas.h"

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

float Canvas::ScaleFactorFor(float screenWidth, float screenHeight) const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, so one unit is one pixel.
    if (!scaler || !scaler->enabled()) return 1;
    return CanvasScaleFactor(scaler->scaling, screenWidth, screenHeight);
}

float Canvas::scaleFactor() const {
    const Vector2 size = WindowSize();
    return ScaleFactorFor(size.x, size.y);
}

Rect Canvas::CanvasRectFor(float screenWidth, float screenHeight) const {
    const float scale = ScaleFactorFor(screenWidth, screenHeight);
    // The division relies on the scale being positive. At scale 2, 2560 x 1600 pixels become 1280
    // x 800 units.
    return {0, 0, screenWidth / scale, screenHeight / scale};
}

Rect Canvas::CanvasRect() const {
    const Vector2 size = WindowSize();
    return CanvasRectFor(size.x, size.y);
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const SceneObject* o = owner().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
