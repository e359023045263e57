#pragma once

#include <cstdint>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// The bucket tool: paints paintColor into the connected region around the seed
// pixel (x, y). The region is the 4-connected set of accepted pixels around the
// seed; a seed with no accepted neighbour is a region of one pixel and stays
// unpainted. The caller uploads afterwards. A seed off the canvas, or a source
// buffer of another size than the canvas, changes nothing.

// Chooses the variant from useThreshold and useMaskLayerOnly.
void CallFloodFill(CanvasModel& canvas, int x, int y);

// Region: pixels equal to the seed colour in all four channels. Does nothing
// when paintColor already is the seed colour.
void FloodFill(CanvasModel& canvas, int x, int y);
// Region: pixels within paintThreshold of the seed colour in every channel.
// Refuses an opaque black seed unless canDrawOnBlack, and a seed of paintColor.
void FloodFillWithTreshold(CanvasModel& canvas, int x, int y);
// Region found in maskPixels: mask pixels equal to the seed's mask colour.
// Refuses a transparent mask seed unless canDrawOnBlack.
void FloodFillMaskOnly(CanvasModel& canvas, int x, int y);
// Region found in maskPixels: within paintThreshold of the seed's mask colour.
// Refuses an opaque mask seed unless canDrawOnBlack, and a mask seed equal to
// paintColor.
void FloodFillMaskOnlyWithThreshold(CanvasModel& canvas, int x, int y);
// The last three leave lockMaskPixels at 1 exactly on the painted pixels and 0
// elsewhere (all 0 for a one-pixel region); a refused seed leaves it as it was.

// |a - b| <= paintThreshold.
bool CompareThreshold(const CanvasModel& canvas, uint8_t a, uint8_t b);
// Red, green and blue of a equal r, g, b; alpha is ignored.
bool IsSameColor(Color32 a, uint8_t r, uint8_t g, uint8_t b);

}  // namespace gravlin_Tintwell
