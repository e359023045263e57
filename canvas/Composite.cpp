#include "canvas/Composite.h"

#include <cstring>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

// round(v / 255) for v in 0..255 * 255, without a division.
inline uint8_t DivideBy255(uint32_t v) {
    // Adding 128 rounds to nearest: v = 127 gives 255 >> 8 = 0, while v = 128 gives (256 + 1) >> 8
    // = 1.
    v += 128;
    return uint8_t((v + (v >> 8)) >> 8);
}

// round(num / den), den > 0.
inline uint8_t RoundedQuotient(uint32_t num, uint32_t den) {
    return uint8_t((num + den / 2) / den);
}

inline void OverPixel(const uint8_t* paint, const uint8_t* mask, uint8_t* out) {
    const uint32_t a = mask[3];
    if (a == 0) {  // most of a page: the paint as it is
        std::memcpy(out, paint, 4);
        return;
    }
    if (a == 255) {
        out[0] = mask[0], out[1] = mask[1], out[2] = mask[2], out[3] = 255;
        return;
    }
    const uint32_t rest = 255 - a, pa = paint[3];
    if (pa == 255) {
        out[0] = DivideBy255(mask[0] * a + paint[0] * rest);
        out[1] = DivideBy255(mask[1] * a + paint[1] * rest);
        out[2] = DivideBy255(mask[2] * a + paint[2] * rest);
        out[3] = 255;
        return;
    }
    // See-through paint: weights a * 255 for the mask, pa * rest for the
    // paint, over their sum (at least a * 255 > 0).
    const uint32_t wm = a * 255, wp = pa * rest, total = wm + wp;
    for (int c = 0; c < 3; ++c) out[c] = RoundedQuotient(mask[c] * wm + paint[c] * wp, total);
    out[3] = DivideBy255(total);
}

}  // namespace

void CompositeMaskOverPaint(const uint8_t* paint, const uint8_t* mask, uint8_t* out,
                            size_t pixelCount) {
    for (size_t i = 0; i < pixelCount * 4; i += 4) OverPixel(paint + i, mask + i, out + i);
}

void CompositeMaskOverPaint(const std::vector<uint8_t>& paint, const std::vector<uint8_t>& mask,
                            std::vector<uint8_t>& out) {
    // On a mismatch out keeps its previous contents.
    if (paint.size() != mask.size() || paint.size() % 4 != 0) {
        engine::Log::Warning("Composite skipped: the mask layer does not match the canvas size");
        return;
    }
    out.resize(paint.size());
    CompositeMaskOverPaint(paint.data(), mask.data(), out.data(), paint.size() / 4);
}

}  // namespace gravlin_Tintwell
