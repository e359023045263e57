#pragma once

#include <string_view>
#include <vector>

#include "canvas/CanvasModel.h"
#include "canvas/PixelBuffer.h"

namespace gravlin_Tintwell {

// Places the loaded stamp around (px, py), kept inside the canvas by the start
// column and row rules (the first row never below row 1). Opaque stamp pixels
// are copied, tinted towards paintColor or blended, as the stamp flags say.
void DrawCustomBrush(CanvasModel& c, int px, int py);
// The same stamp pixel by pixel: the reference the faster walk is tested and
// measured against.
void DrawCustomBrushLiteral(CanvasModel& c, int px, int py);

// Loads customBrushes[selectedBrush] (row 0 at the bottom) into customBrushBytes
// and sets the stamp size fields.
void ReadCurrentCustomBrush(CanvasModel& c, const std::vector<PixelBuffer>& customBrushes);

namespace unchecked {
bool CanDrawStamp(const CanvasModel& c, std::string_view operation);
// Returns true when some opaque stamp pixel fell outside the buffer and was dropped
// (possible only with stamp fields that no longer fit the canvas size).
bool DrawCustomBrush(CanvasModel& c, int px, int py);
}  // namespace unchecked

inline constexpr std::string_view kStampClippedReason = "part of the stamp fell outside pixels";

}  // namespace gravlin_Tintwell
