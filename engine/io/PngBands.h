#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/Png.h"

namespace engine::png_bands {

// The artwork fast path. The picture is cut into a fixed number of row bands;
// each band is filtered (Sub) and compressed on its own thread into its own
// IDAT chunk, ending at a full zlib flush, so the result is one ordinary PNG
// whose bands can also be inflated in parallel. The band count is fixed, so the
// bytes never depend on the machine.
std::vector<uint8_t> Encode(std::span<const uint8_t> rgba, int width, int height, RowOrder order);

// Decodes a PNG laid out as Encode writes it (8-bit RGBA, not interlaced, every
// IDAT chunk a whole number of rows ending at a flush, rows filtered None or
// Sub). Returns nothing for any other file, or if any check fails, so the caller
// can hand it to the full decoder. Limits are checked before allocating.
std::optional<RgbaImage> TryDecode(std::span<const uint8_t> data, RowOrder order,
                                   const PngLimits& limits);

}  // namespace engine::png_bands
