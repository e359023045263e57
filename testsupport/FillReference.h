#pragma once

// The bucket fills and lock-area builders written as the plain breadth-first
// walk with an x queue and a y queue and a fresh lock buffer per fill. Slow and
// obviously right: tests and benchmarks compare the shipped fills against it.
// Seeds must lie on the canvas and the buffers must have the canvas's size.

#include <optional>

#include "canvas/CanvasModel.h"
#include "canvas/LockArea.h"

namespace gravlin_Tintwell::reference {

void CallFloodFill(CanvasModel& canvas, int x, int y);
void FloodFill(CanvasModel& canvas, int x, int y);
void FloodFillWithTreshold(CanvasModel& canvas, int x, int y);
void FloodFillMaskOnly(CanvasModel& canvas, int x, int y);
void FloodFillMaskOnlyWithThreshold(CanvasModel& canvas, int x, int y);

void CreateAreaLockMask(CanvasModel& canvas, int x, int y);
void LockAreaFill(CanvasModel& canvas, int x, int y);
void LockAreaFillMaskOnly(CanvasModel& canvas, int x, int y);
void LockMaskFillWithThreshold(CanvasModel& canvas, int x, int y);
void LockAreaFillWithThresholdMaskOnly(CanvasModel& canvas, int x, int y);
std::optional<AreaPainted> LockAreaFillWithThresholdMaskOnlyGetArea(CanvasModel& canvas, int x,
                                                                    int y, bool getArea);

}  // namespace gravlin_Tintwell::reference
