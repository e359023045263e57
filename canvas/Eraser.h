#pragma once

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Restores the clearing image under a round dab; ignores the lock mask.
void EraseWithImage(CanvasModel& c, int x, int y);

// A round dab of clearColor (lock mask and blending as for DrawCircle).
void EraseWithBackgroundColor(CanvasModel& c, int x, int y);

namespace unchecked {
void EraseWithImage(CanvasModel& c, int x, int y);
void EraseWithBackgroundColor(CanvasModel& c, int x, int y);
}  // namespace unchecked

// Paints with clearColor in place of paintColor while alive.
class ClearColorAsPaint {
public:
    explicit ClearColorAsPaint(CanvasModel& c) : canvas_(c), saved_(c.paintColor) {
        c.paintColor = c.clearColor;
    }
    ~ClearColorAsPaint() { canvas_.paintColor = saved_; }
    ClearColorAsPaint(const ClearColorAsPaint&) = delete;
    ClearColorAsPaint& operator=(const ClearColorAsPaint&) = delete;

private:
    CanvasModel& canvas_;
    Color32 saved_;
};

}  // namespace gravlin_Tintwell
