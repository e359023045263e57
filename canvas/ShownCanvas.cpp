/*
 * Refreshes the changed tiles of the screen copy row by row, composing mask over paint or copying
 * the paint alone.
 */
#include "canvas/ShownCanvas.h"

#include <cstring>

#include "canvas/Composite.h"

namespace gravlin_Tintwell {

bool UpdateShownCanvas(CanvasModel& c, std::span<uint8_t> shown) {
    const size_t bytes = c.BufferBytes();
    // Refused before Take is called, so the recorded changes stay pending for a later call.
    if (shown.size() != bytes || c.pixels.size() != bytes) return false;
    // A mask left over from another canvas size is ignored, not read out of bounds.
    const bool masked = c.maskPixels.size() == bytes && bytes > 0;
    const size_t width = size_t(c.texWidth);
    c.changedTiles.Take(c.texWidth, c.texHeight, [&](int x, int y, int w, int h) {
        for (int row = y; row < y + h; ++row) {
            const size_t at = (size_t(row) * width + size_t(x)) * 4;
            if (masked)
                CompositeMaskOverPaint(c.pixels.data() + at, c.maskPixels.data() + at,
                                       shown.data() + at, size_t(w));
            else
                std::memcpy(shown.data() + at, c.pixels.data() + at, size_t(w) * 4);
        }
    });
    return true;
}

}  // namespace gravlin_Tintwell
