/*
 * Checks the rounding at three levels: one channel through the clamp, the bare rounding, and a
 * whole colour. The ties matter most, because there rounding to even differs from rounding up.
 */
#include "controls/ColorBytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ColorBytes, ChannelsRoundToTheNearestByteWithHalvesToEven) {
    struct Case {
        const char* name;
        float channel;
        int byte;
    };
    const Case cases[] = {
        {"zero", 0.0f, 0},
        {"one", 1.0f, 255},
        {"half: 127.5 goes to the even 128", 0.5f, 128},
        {"126.5 goes to the even 126", 126.5f / 255.0f, 126},
        {"125.5 goes to the even 126", 125.5f / 255.0f, 126},
        {"just above a half rounds up", 126.51f / 255.0f, 127},
        {"just below a half rounds down", 126.49f / 255.0f, 126},
        {"below zero clamps", -0.3f, 0},
        {"above one clamps", 1.7f, 255},
        {"NaN reads as 0", std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(int(ChannelToByteEven(c.channel)), c.byte);
    }
}

// Negative ties depend on the floor's parity: -2.5 floors to -3, which is odd, so it steps up to
// -2, while -3.5 floors to the even -4 and stays there.
TEST(ColorBytes, RoundHalfToEvenOnWholeAndNegativeValues) {
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(RoundHalfToEven(3.5f), 4);
    EXPECT_EQ(RoundHalfToEven(-2.5f), -2);
    EXPECT_EQ(RoundHalfToEven(-3.5f), -4);
    EXPECT_EQ(RoundHalfToEven(7.0f), 7);
}

TEST(ColorBytes, PaintColorConvertsEveryChannelAlphaIncluded) {
    const engine::Color32 c = ToPaintColor({0.5f, 1.0f, 0.0f, 0.5f});
    EXPECT_EQ(c, (engine::Color32{128, 255, 0, 128}));
}

}  // namespace
