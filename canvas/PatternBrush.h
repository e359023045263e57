#pragma once

#include <string_view>
#include <vector>

#include "canvas/CanvasModel.h"
#include "canvas/PixelBuffer.h"

namespace gravlin_Tintwell {

// A round dab that copies the loaded pattern, tiled from the canvas origin:
// pixel (px, py) takes pattern bytes at ((py mod W + (px mod W) * W) * 4)
// wrapped into the pattern buffer, W = customPatternWidth. Honours the lock mask.
void DrawPatternCircle(CanvasModel& c, int x, int y);
// The same dab offset by offset, every read index by the rule's remainders:
// the reference the faster dab is tested and measured against.
void DrawPatternCircleLiteral(CanvasModel& c, int x, int y);

// Loads patterns[selectedPattern] into patternBrushBytes, column by column.
// `ownerName` names the canvas's scene object in the error line.
void ReadCurrentCustomPattern(CanvasModel& c, const std::vector<PixelBuffer>& patterns,
                              std::string_view ownerName);

namespace unchecked {
bool CanDrawPattern(const CanvasModel& c, std::string_view operation);
void DrawPatternCircle(CanvasModel& c, int x, int y);
}  // namespace unchecked

}  // namespace gravlin_Tintwell
