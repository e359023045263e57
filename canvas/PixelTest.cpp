/*
 * Builds the per-channel bounds that ChannelRangeTest compares pixels against, for one colour or
 * for either of two.
 */
#include "canvas/PixelTest.h"

#include <algorithm>

namespace gravlin_Tintwell {
namespace {

// Range r of every channel: [centre - tolerance, centre + tolerance], clipped to a byte.
void SetRange(ChannelRangeTest& test, int r, Color32 centre, int tolerance) {
    const uint8_t c[4] = {centre.r, centre.g, centre.b, centre.a};
    for (int lane = 0; lane < 16; ++lane) {
        const int v = c[lane % 4];
        // Clipped before narrowing: 250 with tolerance 10 gives 240 to 255, where an unclipped 260
        // would wrap to 4 and empty the range.
        test.lo[r][lane] = uint8_t(std::max(0, v - tolerance));
        test.hi[r][lane] = uint8_t(std::min(255, v + tolerance));
    }
}

}  // namespace

ChannelRangeTest ToleranceTest(Color32 seed, int tolerance) {
    ChannelRangeTest test;
    SetRange(test, 0, seed, tolerance);
    // The test reads both ranges, so the second repeats the first instead of staying
    // uninitialised.
    SetRange(test, 1, seed, tolerance);
    return test;
}

ChannelRangeTest ToleranceTest(Color32 seed, Color32 paint, int tolerance) {
    ChannelRangeTest test;
    SetRange(test, 0, seed, tolerance);
    SetRange(test, 1, paint, tolerance);
    return test;
}

}  // namespace gravlin_Tintwell
