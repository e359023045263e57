#pragma once

#include <optional>
#include <utility>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// A bucket tap on a page. The page's outlines are anti-aliased, so a finger
// that lands on a line or its soft edge lands on pixels that are neither line
// nor open paper; a threshold fill seeded there spreads over whatever lies
// within the threshold of that in-between value (at half opacity: every
// region and line of the page at once). The finger means the area beside it.

// The mask pixel with alpha 0 nearest to (x, y) within radius canvas pixels
// (Euclidean distance; of equally near ones the first in buffer order, bottom
// row first, left to right). (x, y) itself when its alpha is 0. Nothing when
// (x, y) is off the canvas, the mask is not canvas-sized, or no such pixel is
// that near.
std::optional<std::pair<int, int>> NearestOpenMaskPixel(const CanvasModel& canvas, int x, int y,
                                                        float radius);

// The bucket tool at (x, y) for a finger of radius canvas pixels. When the fill
// reads the mask layer (useMaskLayerOnly), a seed on an outline or its edge
// moves to NearestOpenMaskPixel, and the tap does nothing when there is none:
// it never floods the page and never paints the line. Otherwise, and for
// fills of the artwork, it is CallFloodFill at (x, y). False when the tap
// found no area and did nothing.
bool FillUnderFinger(CanvasModel& canvas, int x, int y, float radius);

}  // namespace gravlin_Tintwell
