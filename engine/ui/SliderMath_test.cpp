/*
 * Checks the slider value rules on plain numbers, without a control or a scene. One table runs
 * SliderValueAt over ordinary, reversed and empty tracks; the second test calls clamping and both
 * directions of normalising directly.
 */
#include "engine/ui/SliderMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A brush-size slider 1..100 on a track from x = 100 to x = 500.
TEST(SliderMath, PointerPositionsMapToValues) {
    struct Case {
        const char* name;
        SliderRange range;
        float trackStart, trackEnd, pointer, expected;
    };
    const SliderRange sizes{1, 100, false};
    const SliderRange whole{1, 100, true};
    // Rounding follows the mapping: 25.75 becomes 26, and pointer 25 on the 0..100 track gives
    // 2.5, a tie that goes to 2. On the reversed track (200 - 500) / (100 - 500) = 0.75, and 1 +
    // 99 * 0.75 = 75.25.
    const Case cases[] = {
        {"start of the track", sizes, 100, 500, 100, 1},
        {"end of the track", sizes, 100, 500, 500, 100},
        {"a quarter along", sizes, 100, 500, 200, 25.75f},  // 1 + 99 / 4
        {"before the track", sizes, 100, 500, 20, 1},
        {"past the track", sizes, 100, 500, 900, 100},
        {"whole numbers round", whole, 100, 500, 200, 26},
        {"whole numbers, tie to even", SliderRange{0, 10, true}, 0, 100, 25, 2},
        {"reversed track", sizes, 500, 100, 200, 75.25f},  // three quarters from the start
        {"empty track", sizes, 100, 100, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(SliderValueAt(c.range, c.trackStart, c.trackEnd, c.pointer), c.expected);
    }
}

TEST(SliderMath, ValuesAreClampedAndNormalised) {
    const SliderRange opacity{0.00001f, 0.1f, false};
    EXPECT_FLOAT_EQ(ClampSliderValue(opacity, 0.5f), 0.1f);
    EXPECT_FLOAT_EQ(ClampSliderValue(opacity, -1), 0.00001f);
    EXPECT_FLOAT_EQ(ClampSliderValue(opacity, NAN), 0.00001f);
    EXPECT_FLOAT_EQ(NormalizedSliderValue(SliderRange{10, 20, false}, 15), 0.5f);
    EXPECT_FLOAT_EQ(NormalizedSliderValue(SliderRange{5, 5, false}, 5), 0);
    // 10 + 0.44 * 10 = 14.4, rounded to 14.
    EXPECT_FLOAT_EQ(SliderValueFromNormalized(SliderRange{10, 20, true}, 0.44f), 14);
    // The larger bound is min here, so 25 stops at 20.
    EXPECT_FLOAT_EQ(ClampSliderValue(SliderRange{20, 10, false}, 25), 20);  // reversed range
}

}  // namespace
}  // namespace engine
