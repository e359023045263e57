/*
 * Erases a round dab by copying back the clearing image or by painting with clearColor. The outer
 * functions check the buffers each way needs before calling their unchecked twins.
 */
#include "canvas/Eraser.h"

#include <cstring>

#include "canvas/CanvasGuard.h"
#include "canvas/DiscCoverage.h"
#include "canvas/RoundBrush.h"

namespace gravlin_Tintwell {

void unchecked::EraseWithImage(CanvasModel& c, int x, int y) {
    uint8_t* pixels = c.pixels.data();
    const uint8_t* clearing = c.clearPixels.data();
    disc::ForEachRun(c, x, y, [&](int px, int py, int count) {
        // One offset serves both buffers because they are the same size: at width 6, pixel (1, 2)
        // is at (2 * 6 + 1) * 4 = 52.
        const size_t idx = (size_t(py) * size_t(c.texWidth) + size_t(px)) * 4;
        c.WillChange(px, py, count);
        std::memcpy(pixels + idx, clearing + idx, size_t(count) * 4);
    });
}

void unchecked::EraseWithBackgroundColor(CanvasModel& c, int x, int y) {
    // Has to stay alive through DrawCircle; its destructor then restores paintColor.
    ClearColorAsPaint erasing(c);
    unchecked::DrawCircle(c, x, y);
}

void EraseWithImage(CanvasModel& c, int x, int y) {
    if (!CanvasBuffersReady(c, "EraseWithImage", GuardNeeds::PixelsAndClearing)) return;
    unchecked::EraseWithImage(c, x, y);
}

void EraseWithBackgroundColor(CanvasModel& c, int x, int y) {
    if (!CanvasBuffersReady(c, "EraseWithBackgroundColor", GuardNeeds::PixelsAndLock)) return;
    unchecked::EraseWithBackgroundColor(c, x, y);
}

}  // namespace gravlin_Tintwell
