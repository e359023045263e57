#pragma once

#include <cstdlib>

#include "canvas/CanvasModel.h"
#include "engine/base/Math.h"

// Lines of dabs. Every form walks the same one-axis-at-a-time path and places a
// dab on every (brushSizeDiv4 + 1)-th point, or on every point with
// hiQualityBrush; the start point gets no dab of its own from the line.
namespace gravlin_Tintwell {

void DrawLine(CanvasModel& c, int startX, int startY, int endX, int endY);
// The vector forms truncate the coordinates toward zero first.
void DrawLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end);
void DrawLineWithBrush(CanvasModel& c, engine::Vector2 start, engine::Vector2 end);
void DrawLineWithPattern(CanvasModel& c, engine::Vector2 start, engine::Vector2 end);
void EraseWithImageLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end);
void EraseWithBackgroundColorLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end);

// Coordinates beyond this magnitude are refused: no dab could reach the canvas
// from there in any useful way, and the walk would take minutes.
inline constexpr int kMaxLineCoordinate = 1 << 24;

// The walk itself: calls dab(x, y) where a dab goes. Public for the tests.
template <class Dab>
void WalkLine(const CanvasModel& c, int x0, int y0, int x1, int y1, Dab&& dab) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
    int err = dx - dy;
    int counter = 0;
    int x = x0, y = y0;
    for (;;) {
        const int e2 = 2 * err;
        const bool done = x == x1 && y == y1;
        if (c.hiQualityBrush) {
            dab(x, y);
        } else if (++counter > c.brushSizeDiv4) {
            dab(x, y);
            counter = 0;
        }
        if (done) return;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        } else if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace gravlin_Tintwell
