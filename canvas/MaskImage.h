#pragma once

#include <cstdint>
#include <span>

#include "canvas/CanvasModel.h"
#include "canvas/PixelBuffer.h"

namespace gravlin_Tintwell {

// Reads `maskImage` (canvas-sized, row 0 at the bottom) into maskPixels. With
// smoothenMaskEdges, a pixel with alpha above 0 that has a pixel with alpha
// below 255 - paintThreshold within its 5 x 5 neighbourhood becomes (0, 0, 0, 0);
// neighbours beyond the image edge read as the nearest edge pixel (clamped).
// Returns false, leaving maskPixels as they were, when the image is not
// texWidth x texHeight.
bool ReadMaskImage(CanvasModel& c, const PixelBuffer& maskImage);
// The same over bytes in buffer layout that the caller keeps (a texture's own),
// so that no canvas-sized copy is made on the way.
bool ReadMaskImage(CanvasModel& c, std::span<const uint8_t> bytes, int width, int height);

// The byte a channel keeps after the float round trip (byte / 255, then * 255,
// truncated): the same byte for every value.
uint8_t MaskChannelRoundTrip(uint8_t value);

}  // namespace gravlin_Tintwell
