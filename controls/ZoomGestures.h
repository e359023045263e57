#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// What both zoom components read from two fingers and do to the camera.

// The distance between two fingers in the last frame and now, in screen
// pixels; none when either finger has just been lifted (its last report is
// where it left the glass, not a movement to zoom by).
struct PinchSpan {
    float previous = 0, current = 0;
};
std::optional<PinchSpan> SpanOf(const engine::Touch& a, const engine::Touch& b);

// The camera at `size`, centred on x = 0, y = 0 (z kept).
void ResetView(engine::Camera& camera, float size);
