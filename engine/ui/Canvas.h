#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// A screen-space overlay: its object's rectangle is the whole window in canvas
// units (window pixels / scale factor, origin bottom-left, y up) and its
// children are drawn over the world. Canvases with a higher sortingOrder are
// drawn later and so lie on top; equal orders keep scene order. A canvas
// inside another canvas is only a rectangle of the outer one.
//
// A root canvas may keep strips of the window clear at its top and bottom
// (an ad banner's place): it then covers the window between them, and scales
// to that band rather than to the whole window.
class Canvas final : public ComponentOf<Canvas> {
public:
    int sortingOrder = 0;
    float clearTop = 0, clearBottom = 0;  // window pixels

    // Window pixels per canvas unit (from a CanvasScaler on the object, else 1).
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    // The same for the engine's current window.
    float scaleFactor() const;
    Rect CanvasRectFor(float screenWidth, float screenHeight) const;
    Rect CanvasRect() const;
    // Not inside another canvas.
    bool isRootCanvas() const;

private:
    struct Band {
        float bottom, height;  // window pixels
    };
    Band BandFor(float screenHeight) const;
};

}  // namespace engine
