#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gravlin_Tintwell {

// Lays the mask layer (the page's line art) over the artwork, as the screen and
// the screenshots show them: the mask "over" the paint,
//   out.a   = mask.a + paint.a * (1 - mask.a)
//   out.rgb = (mask.rgb * mask.a + paint.rgb * paint.a * (1 - mask.a)) / out.a
// in 8-bit integers, each result rounded to the nearest value. Over opaque
// paint that is mask.rgb * mask.a + paint.rgb * (1 - mask.a), exactly
// round(v / 255) (no ties occur). Where the mask is clear the paint shows
// unchanged, see-through paint included; where it is opaque, the mask.
void CompositeMaskOverPaint(const uint8_t* paint, const uint8_t* mask, uint8_t* out,
                            size_t pixelCount);

// The same over whole canvas buffers; out is resized to paint's size. Buffers
// of different sizes, or not whole pixels, leave out unchanged.
void CompositeMaskOverPaint(const std::vector<uint8_t>& paint, const std::vector<uint8_t>& mask,
                            std::vector<uint8_t>& out);

}  // namespace gravlin_Tintwell
