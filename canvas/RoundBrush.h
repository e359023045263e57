#pragma once

#include <cstddef>
#include <cstring>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Round dab centred on (x, y): paintColor, or a blend towards it with
// alphaLerpVal when useAdditiveColors is set; honours the lock mask.
void DrawCircle(CanvasModel& c, int x, int y);

// The same bytes as DrawCircle, testing every offset of the bounding square one
// by one: the reference for the run-based DrawCircle in tests and benchmarks.
void DrawCircleLiteral(CanvasModel& c, int x, int y);

// paintColor at (y * texWidth + x) * 4, without lock test or blending; x may
// run past the row end as long as the byte index stays in the buffer.
void DrawPoint(CanvasModel& c, int x, int y);

// paintColor at byte index `pixel` (the fills use this form).
inline void DrawPoint(CanvasModel& c, int pixel);

namespace unchecked {
// DrawCircle for callers that have checked the buffers once (lines).
void DrawCircle(CanvasModel& c, int x, int y);
}  // namespace unchecked

void WarnPointOutside(long long index);

inline void DrawPoint(CanvasModel& c, int pixel) {
    if (pixel < 0 || size_t(pixel) + 4 > c.pixels.size()) {
        WarnPointOutside(pixel);
        return;
    }
    c.WillChangeLinear(pixel / 4, 1);
    std::memcpy(&c.pixels[size_t(pixel)], &c.paintColor, 4);
}

}  // namespace gravlin_Tintwell
