/*
 * Draws lines by walking from one end point to the other and placing a dab of the chosen kind at
 * the points WalkLine picks. Each entry point first turns its end points into a LinePoints, then
 * checks the canvas once for the whole line, and only then calls the unchecked dab functions.
 * Checking up front keeps the work per dab small and gives a refused line one warning instead of
 * one per dab.
 */
#include "canvas/Lines.h"

#include <cmath>
#include <string_view>

#include "canvas/CanvasGuard.h"
#include "canvas/Eraser.h"
#include "canvas/PatternBrush.h"
#include "canvas/RoundBrush.h"
#include "canvas/StampBrush.h"

namespace gravlin_Tintwell {
namespace {

struct LinePoints {
    int x0, y0, x1, y1;
};

bool InLineRange(float v) {
    return std::fabs(v) <= float(kMaxLineCoordinate);
}  // false for NaN
// Compares against both bounds because the absolute value of INT_MIN does not fit an int.
bool InLineRange(int v) {
    return v >= -kMaxLineCoordinate && v <= kMaxLineCoordinate;
}

// Checks the end points; the vector forms truncate toward zero.
template <class T>
bool ToLinePoints(T x0, T y0, T x1, T y1, std::string_view operation, LinePoints& out) {
    if (!InLineRange(x0) || !InLineRange(y0) || !InLineRange(x1) || !InLineRange(y1)) {
        WarnSkipped(operation, "line end points are out of range");
        return false;
    }
    // Must follow the range check: converting a NaN or a float beyond the int range is undefined.
    // 2.9 becomes 2 and -0.5 becomes 0.
    out = {int(x0), int(y0), int(x1), int(y1)};
    return true;
}

bool ToLinePoints(engine::Vector2 start, engine::Vector2 end, std::string_view operation,
                  LinePoints& out) {
    return ToLinePoints(start.x, start.y, end.x, end.y, operation, out);
}

// The operation name is passed in so that a warning names the public function that was called,
// also when erasing.
void RoundLine(CanvasModel& c, const LinePoints& l, std::string_view operation) {
    if (!CanvasBuffersReady(c, operation, GuardNeeds::PixelsAndLock)) return;
    WalkLine(c, l.x0, l.y0, l.x1, l.y1, [&](int x, int y) { unchecked::DrawCircle(c, x, y); });
}

}  // namespace

void DrawLine(CanvasModel& c, int startX, int startY, int endX, int endY) {
    LinePoints l;
    if (ToLinePoints(startX, startY, endX, endY, "DrawLine", l)) RoundLine(c, l, "DrawLine");
}

void DrawLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end) {
    LinePoints l;
    if (ToLinePoints(start, end, "DrawLine", l)) RoundLine(c, l, "DrawLine");
}

void DrawLineWithBrush(CanvasModel& c, engine::Vector2 start, engine::Vector2 end) {
    constexpr std::string_view op = "DrawLineWithBrush";
    LinePoints l;
    if (!ToLinePoints(start, end, op, l) || !unchecked::CanDrawStamp(c, op)) return;
    bool clipped = false;
    // The |= calls the brush for every dab; with a short-circuiting || the dabs after the first
    // clipped one would not be drawn.
    WalkLine(c, l.x0, l.y0, l.x1, l.y1,
             [&](int x, int y) { clipped |= unchecked::DrawCustomBrush(c, x, y); });
    if (clipped) WarnSkipped(op, kStampClippedReason);
}

void DrawLineWithPattern(CanvasModel& c, engine::Vector2 start, engine::Vector2 end) {
    constexpr std::string_view op = "DrawLineWithPattern";
    LinePoints l;
    if (!ToLinePoints(start, end, op, l) || !unchecked::CanDrawPattern(c, op)) return;
    WalkLine(c, l.x0, l.y0, l.x1, l.y1,
             [&](int x, int y) { unchecked::DrawPatternCircle(c, x, y); });
}

void EraseWithImageLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end) {
    constexpr std::string_view op = "EraseWithImageLine";
    LinePoints l;
    if (!ToLinePoints(start, end, op, l) ||
        !CanvasBuffersReady(c, op, GuardNeeds::PixelsAndClearing))
        return;
    WalkLine(c, l.x0, l.y0, l.x1, l.y1, [&](int x, int y) { unchecked::EraseWithImage(c, x, y); });
}

void EraseWithBackgroundColorLine(CanvasModel& c, engine::Vector2 start, engine::Vector2 end) {
    constexpr std::string_view op = "EraseWithBackgroundColorLine";
    LinePoints l;
    if (!ToLinePoints(start, end, op, l)) return;
    // Has to be a named object that lives until the line is drawn: paintColor gets its old value
    // back when it goes out of scope.
    ClearColorAsPaint erasing(c);
    RoundLine(c, l, op);
}

}  // namespace gravlin_Tintwell
