#pragma once

// The colour tests of the fills. Each answers for one pixel (Accepts) and for
// four neighbouring pixels at once (AcceptLanes4, lane k all ones when pixel k
// is accepted): the scans
// spend nearly all their time testing long runs of pixels, and one 16-byte
// vector compare covers four of them.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "canvas/PixelBuffer.h"

namespace gravlin_Tintwell {

// 16 bytes, four RGBA pixels, seen as bytes or as pixels. The compiler's
// vector extensions keep this portable: any target lowers them to its own SIMD
// or to scalar code.
using ByteLanes = uint8_t __attribute__((vector_size(16)));
using PixelLanes = uint32_t __attribute__((vector_size(16)));

inline uint32_t LoadPixel(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline uint32_t PackColor(Color32 c) {
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    return LoadPixel(bytes);
}

template <class Lanes>
Lanes LoadLanes(const uint8_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Bit k set when lane k is all ones.
inline uint32_t LaneMask(PixelLanes allOnes) {
    const PixelLanes bits = allOnes & PixelLanes{1, 2, 4, 8};
    return bits[0] | bits[1] | bits[2] | bits[3];
}

inline bool AllOnes(PixelLanes v) {
    const auto halves = std::bit_cast<std::array<uint64_t, 2>>(v);
    return (halves[0] & halves[1]) == ~uint64_t(0);
}

// Accepts the four bytes of a pixel that equal one colour exactly.
struct ExactColorTest {
    uint32_t color;
    bool Accepts(uint32_t pixel) const { return pixel == color; }
    PixelLanes AcceptLanes4(const uint8_t* p) const {
        return std::bit_cast<PixelLanes>(LoadLanes<PixelLanes>(p) == color);
    }
};

// Accepts a pixel when every channel lies in one of two ranges of its own
// (the same range twice for one): this covers "equal", "within tolerance" and
// "either of two colours". The bounds are kept repeated four times, one copy
// per pixel of a 16-byte load.
struct ChannelRangeTest {
    ByteLanes lo[2], hi[2];
    bool Accepts(uint32_t pixel) const {
        uint8_t v[4];
        std::memcpy(v, &pixel, 4);
        bool all = true;
        for (int c = 0; c < 4; ++c) {
            all &= (v[c] >= lo[0][c] && v[c] <= hi[0][c]) || (v[c] >= lo[1][c] && v[c] <= hi[1][c]);
        }
        return all;
    }
    PixelLanes AcceptLanes4(const uint8_t* p) const {
        const ByteLanes v = LoadLanes<ByteLanes>(p);
        const auto inRange = ((v >= lo[0]) & (v <= hi[0])) | ((v >= lo[1]) & (v <= hi[1]));
        return std::bit_cast<PixelLanes>(std::bit_cast<PixelLanes>(inRange) == ~0u);
    }
};

// The test for "within tolerance of seed" (and, with paint, "or within
// tolerance of paint"), channel by channel.
ChannelRangeTest ToleranceTest(Color32 seed, int tolerance);
ChannelRangeTest ToleranceTest(Color32 seed, Color32 paint, int tolerance);

}  // namespace gravlin_Tintwell
