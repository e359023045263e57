#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/CanvasModel.h"

// The pixels a round dab covers: offsets i = 0 .. brushSizeX4 - 1 laid out in
// rows of brushSizeX1 around the centre, kept where dx^2 + dy^2 <= brushSizeXbrushSize
// and inside the canvas. The derived fields are read as they are, consistent or not.
namespace gravlin_Tintwell::disc {

// Beyond this offset dx^2 alone exceeds any int radius^2; keeps squares in range.
inline constexpr int64_t kMaxOffset = 46341;

// The reference: one test per offset, calling fn(px, py) for each covered pixel.
template <class Fn>
void ForEachPixelLiteral(const CanvasModel& c, int x, int y, Fn&& fn) {
    const int64_t size = c.brushSize, rowLength = c.brushSizeX1;
    const int64_t radiusSquared = c.brushSizeXbrushSize;
    for (int64_t i = 0; i < c.brushSizeX4; ++i) {
        const int64_t row = rowLength != 0 ? i / rowLength : 0;
        const int64_t dx = i - row * rowLength - size;
        const int64_t dy = row - size;
        if (std::abs(dx) > kMaxOffset || std::abs(dy) > kMaxOffset) continue;
        if (dx * dx + dy * dy > radiusSquared) continue;
        const int64_t px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= c.texWidth || py >= c.texHeight) continue;
        fn(int(px), int(py));
    }
}

// Largest d >= 0 with d * d <= value (value >= 0).
inline int64_t FloorSqrt(int64_t value) {
    int64_t d = int64_t(std::sqrt(double(value)));
    while (d > 0 && d * d > value) --d;
    while ((d + 1) * (d + 1) <= value) ++d;
    return d;
}

// The same pixels as ForEachPixelLiteral, one horizontal run per covered row:
// fn(firstPx, py, count). Rows outside the canvas are never visited, so the cost
// follows the covered area, not brushSizeX4.
template <class Fn>
void ForEachRun(const CanvasModel& c, int x, int y, Fn&& fn) {
    const int64_t count = c.brushSizeX4, rowLength = c.brushSizeX1;
    if (count <= 0) return;
    if (rowLength <= 0) {  // degenerate layouts: rare, take the reference walk
        ForEachPixelLiteral(c, x, y, [&](int px, int py) { fn(px, py, 1); });
        return;
    }
    const int64_t size = c.brushSize, radiusSquared = c.brushSizeXbrushSize;
    const int64_t rows = (count + rowLength - 1) / rowLength;
    // Canvas row py = y + row - size.
    const int64_t firstRow = std::max<int64_t>(0, size - y);
    const int64_t lastRow = std::min<int64_t>(rows - 1, size - y + c.texHeight - 1);
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        const int64_t dy = row - size;
        if (std::abs(dy) > kMaxOffset) continue;
        const int64_t rest = radiusSquared - dy * dy;
        if (rest < 0) continue;
        const int64_t reach = FloorSqrt(rest);
        const int64_t inRow = row == rows - 1 ? count - row * rowLength : rowLength;
        const int64_t low = std::max({-reach, -size, -int64_t(x)});
        const int64_t high = std::min({reach, inRow - 1 - size, int64_t(c.texWidth) - 1 - x});
        if (low > high) continue;
        fn(int(x + low), int(y + dy), int(high - low + 1));
    }
}

}  // namespace gravlin_Tintwell::disc
