#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a screen whose aspect differs from the reference is matched.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasScaling {
    CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vector2 referenceResolution{1280, 800};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height; between, a logarithmic blend so that
    // halving one ratio and doubling the other cancel out.
    float matchWidthOrHeight = 0;
    // Used instead on a portrait screen (taller than wide) when set, so that a
    // tablet turned upright keeps its controls' size and gets a layout of its
    // own; {0, 0} keeps the reference whichever way the screen is held.
    Vector2 portraitReferenceResolution{0, 0};
};

// Screen pixels per canvas unit for a screen of that size in pixels; always
// positive (1 for an empty screen or reference).
float CanvasScaleFactor(const CanvasScaling& scaling, float screenWidth, float screenHeight);

}  // namespace engine
