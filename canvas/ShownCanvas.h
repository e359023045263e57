#pragma once

#include <cstdint>
#include <span>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Brings `shown`, the screen's copy of the canvas (texWidth x texHeight in
// buffer layout), up to date in the tiles of pixels changed since the last
// call (changedTiles): the artwork with the mask layer laid over it
// (CompositeMaskOverPaint) while the mask has the canvas's size, the artwork
// alone otherwise. Composed here, at the canvas's own resolution, the line
// and the paint under it are scaled on the screen as one picture: filtering
// them one by one would let the paper under a line's core bleed into its
// edges. False, with nothing written, when shown or pixels is not canvas-sized.
bool UpdateShownCanvas(CanvasModel& c, std::span<uint8_t> shown);

}  // namespace gravlin_Tintwell
