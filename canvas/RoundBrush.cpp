/*
 * Paints round dabs and single points into the canvas's pixel buffer. The public dabs check the
 * buffers first and then walk the disc, by runs or offset by offset; the unchecked form relies on
 * its caller for that check. Each write is announced to the model beforehand. Points skip the dab
 * guard and check only their own byte index.
 */
#include "canvas/RoundBrush.h"

#include <string>

#include "canvas/Blend.h"
#include "canvas/CanvasGuard.h"
#include "canvas/DiscCoverage.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

static_assert(sizeof(Color32) == 4, "Color32 is copied as four bytes");

// The write of one covered pixel: lock test, then overwrite or blend.
inline void PaintPixel(const CanvasModel& c, uint8_t* pixels, size_t idx) {
    // Only the pixel's first mask byte counts, and any value but 1 locks. The mask is not read
    // unless useLockArea is set, so it may be empty otherwise.
    if (c.useLockArea && c.lockMaskPixels[idx] != 1) return;
    uint8_t* p = pixels + idx;
    if (!c.useAdditiveColors) {
        std::memcpy(p, &c.paintColor, 4);
        return;
    }
    const float t = c.alphaLerpVal;
    p[0] = ByteLerp(p[0], c.paintColor.r, t);
    p[1] = ByteLerp(p[1], c.paintColor.g, t);
    p[2] = ByteLerp(p[2], c.paintColor.b, t);
    p[3] = ByteLerp(p[3], c.paintColor.a, t);
}

inline size_t IndexOf(const CanvasModel& c, int px, int py) {
    return (size_t(py) * size_t(c.texWidth) + size_t(px)) * 4;
}

}  // namespace

void unchecked::DrawCircle(CanvasModel& c, int x, int y) {
    uint8_t* pixels = c.pixels.data();
    // Decided once per dab, so plain runs need no test per pixel.
    const bool plainFill = !c.useLockArea && !c.useAdditiveColors;
    const Color32 color = c.paintColor;
    disc::ForEachRun(c, x, y, [&](int px, int py, int count) {
        // Must come before the writes; the run is announced whole, even where locked pixels will
        // stay unchanged.
        c.WillChange(px, py, count);
        size_t idx = IndexOf(c, px, py);
        if (plainFill) {
            for (int k = 0; k < count; ++k, idx += 4) std::memcpy(pixels + idx, &color, 4);
            return;
        }
        for (int k = 0; k < count; ++k, idx += 4) PaintPixel(c, pixels, idx);
    });
}

void DrawCircle(CanvasModel& c, int x, int y) {
    if (!CanvasBuffersReady(c, "DrawCircle", GuardNeeds::PixelsAndLock)) return;
    unchecked::DrawCircle(c, x, y);
}

void DrawCircleLiteral(CanvasModel& c, int x, int y) {
    if (!CanvasBuffersReady(c, "DrawCircle", GuardNeeds::PixelsAndLock)) return;
    uint8_t* pixels = c.pixels.data();
    disc::ForEachPixelLiteral(c, x, y, [&](int px, int py) {
        c.WillChange(px, py, 1);
        PaintPixel(c, pixels, IndexOf(c, px, py));
    });
}

void WarnPointOutside(long long index) {
    engine::Log::Warning("DrawPoint skipped: byte index " + std::to_string(index) +
                         " is outside pixels");
}

void DrawPoint(CanvasModel& c, int x, int y) {
    // Widened before multiplying, so large coordinates cannot overflow int and pass the range
    // check by wrapping round.
    const long long index = (static_cast<long long>(y) * c.texWidth + x) * 4;
    if (index < 0 || size_t(index) + 4 > c.pixels.size()) {
        WarnPointOutside(index);
        return;
    }
    c.WillChangeLinear(index / 4, 1);
    std::memcpy(&c.pixels[size_t(index)], &c.paintColor, 4);
}

}  // namespace gravlin_Tintwell
