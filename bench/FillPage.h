#pragma once

// The page the fill benchmarks paint on: shared with the web build's fill
// budget (web/bench/), so that both measure the same work.
#include <cstring>

#include "canvas/CanvasModel.h"

namespace bench {

inline constexpr int kFillWidth = 2048, kFillHeight = 1536;
inline constexpr gravlin_Tintwell::Color32 kFillWhite{255, 255, 255, 255}, kFillRed{255, 0, 0, 255};

// A white page with a black frame around a small box of about 1 % of the canvas
// (205 x 154 inside); the mask layer has the same outline, opaque on clear.
inline gravlin_Tintwell::CanvasModel FillPage() {
    gravlin_Tintwell::CanvasModel c;
    c.texWidth = kFillWidth;
    c.texHeight = kFillHeight;
    c.pixels.assign(c.BufferBytes(), 255);
    c.maskPixels.assign(c.BufferBytes(), 0);
    c.paintColor = kFillWhite;  // the first run paints red
    const int x0 = 100, y0 = 100, x1 = x0 + 206, y1 = y0 + 155;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (x != x0 && x != x1 && y != y0 && y != y1) continue;
            const size_t i = (size_t(y) * kFillWidth + x) * 4;
            std::memset(&c.pixels[i], 0, 3);
            // Dark grey rather than black: with a transparent seed and opaque
            // paint, black would pass the exact lock test channel by channel.
            std::memset(&c.maskPixels[i], 40, 3);
            c.maskPixels[i + 3] = 255;
        }
    }
    return c;
}

// Alternates red and white so every run repaints the same region.
inline void RunFill(gravlin_Tintwell::CanvasModel& c,
                    void (*fill)(gravlin_Tintwell::CanvasModel&, int, int), int x, int y) {
    c.paintColor = c.paintColor == kFillRed ? kFillWhite : kFillRed;
    fill(c, x, y);
}

}  // namespace bench
