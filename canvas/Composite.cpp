/*
 * Blends the mask layer over the paint layer pixel by pixel, using the mask's alpha as the weight,
 * in integer arithmetic. The vector overload checks sizes and allocates the output before handing
 * over to the pointer loop.
 */
#include "canvas/Composite.h"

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

}  // namespace

void CompositeMaskOverPaint(const uint8_t* paint, const uint8_t* mask, uint8_t* out,
                            size_t pixelCount) {
    for (size_t i = 0; i < pixelCount * 4; i += 4) {
        // The weights add up to 255, so no sum exceeds 255 * 255, the limit of DivideBy255.
        const uint32_t a = mask[i + 3], rest = 255 - a;
        out[i] = DivideBy255(mask[i] * a + paint[i] * rest);
        out[i + 1] = DivideBy255(mask[i + 1] * a + paint[i + 1] * rest);
        out[i + 2] = DivideBy255(mask[i + 2] * a + paint[i + 2] * rest);
        out[i + 3] = DivideBy255(255 * a + paint[i + 3] * rest);
    }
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
