#pragma once

#include <cstdint>
#include <span>

#include "engine/io/Png.h"
#include "engine/io/Result.h"

namespace engine {

// A baseline or progressive JPEG (grey or colour) to RGBA8 with alpha 255,
// through libjpeg-turbo. The same size limits as for PNG are checked against
// the header before any pixel memory is allocated. Corrupt, truncated or
// oversized data gives an error and nothing is logged; there is never a
// partial image.
Result<RgbaImage> DecodeJpeg(std::span<const uint8_t> data, RowOrder order,
                             const PngLimits& limits = {});

// True when the bytes start like a JPEG file (the SOI marker).
bool LooksLikeJpeg(std::span<const uint8_t> data);

}  // namespace engine
