#pragma once

#include <optional>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Lock areas keep a stroke inside the region where it began: lockMaskPixels is
// rebuilt with 1 on the region around the seed and 0 elsewhere (all 0 for a
// region of one pixel). Nothing is painted. An opaque black seed with
// canDrawOnBlack false leaves the previous lock mask in force. A seed off the
// canvas, or a source buffer of another size than the canvas, changes nothing.

// initialX, initialY = (x, y), then the builder the switches choose.
void CreateAreaLockMask(CanvasModel& canvas, int x, int y);

// Channel by channel, a pixel of the region equals the seed or paintColor
// (artwork, or the mask layer).
void LockAreaFill(CanvasModel& canvas, int x, int y);
void LockAreaFillMaskOnly(CanvasModel& canvas, int x, int y);
// Channel by channel within paintThreshold of the seed or of paintColor (artwork).
void LockMaskFillWithThreshold(CanvasModel& canvas, int x, int y);
// Channel by channel within paintThreshold of the seed (mask layer).
void LockAreaFillWithThresholdMaskOnly(CanvasModel& canvas, int x, int y);

// What the area measurement reports with AreaPaintedEvent. The component turns
// the seed pixel into the event's world point with PixelToWorld.
struct AreaPainted {
    int fullArea = 0;    // pixels of the region
    int filledArea = 0;  // of those, pixels whose artwork red, green, blue equal paintColor's
    float percentageFilled = 0;  // filledArea / fullArea * 100; NaN for a one-pixel region
    int x = 0, y = 0;            // the seed after clamping to the last column and row
};

// The lock build of LockAreaFillWithThresholdMaskOnly that also measures how
// much of the region carries the paint colour. A seed past the last column or
// row is moved onto it. Returns the measurement when getArea is true and the
// seed was not refused; the caller raises AreaPaintedEvent with it.
std::optional<AreaPainted> LockAreaFillWithThresholdMaskOnlyGetArea(CanvasModel& canvas, int x,
                                                                    int y, bool getArea);

}  // namespace gravlin_Tintwell
