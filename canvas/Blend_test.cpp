/*
 * Pins the integer and rounding behaviour of the byte blend, the brush clamp and the byte ramp
 * with exact expected values. The blend and the ramp run from tables whose row name goes into the
 * failure trace, so a broken row can be told from its neighbours. No canvas is needed, since these
 * functions depend only on their arguments.
 */
#include "canvas/Blend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gravlin_Tintwell {
namespace {

TEST(ByteLerp, TruncatesTheSinglePrecisionBlendAndKeepsTheLowByte) {
    struct Case {
        const char* name;
        uint8_t from, to;
        float amount;
        uint8_t expected;
    };
    // The wrapping rows keep the low eight bits of the truncated integer: 510 is 0x1FE, which
    // leaves 0xFE = 254, and -10 leaves 246.
    const Case cases[] = {
        {"half way up truncates 127.5", 0, 255, 0.5f, 127},
        {"half way down truncates 127.5", 255, 0, 0.5f, 127},
        {"quarter", 100, 200, 0.25f, 125},
        {"full amount reaches the target", 0, 255, 1.0f, 255},
        {"zero amount keeps the value", 77, 3, 0.0f, 77},
        // 0.7f * 10 is 6.99999988 in double but rounds to 7.0 in float.
        {"float rounding happens before truncation", 0, 10, 0.7f, 7},
        {"overshoot wraps like a byte cast (510)", 0, 255, 2.0f, 254},
        {"negative result wraps like a byte cast (-10)", 10, 0, 2.0f, 246},
        {"NaN gives 0", 40, 80, std::nanf(""), 0},
        {"infinity gives 0", 40, 80, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ByteLerp(c.from, c.to, c.amount), c.expected);
    }
}

TEST(PaintTools, ClampBrushIntKeepsValuesBetweenBrushSizeAndMax) {
    EXPECT_EQ(PaintTools::ClampBrushInt(5, 10, 100), 10);
    EXPECT_EQ(PaintTools::ClampBrushInt(200, 10, 100), 100);
    EXPECT_EQ(PaintTools::ClampBrushInt(50, 10, 100), 50);
    EXPECT_EQ(PaintTools::ClampBrushInt(10, 10, 100), 10);
}

TEST(PaintTools, LerpByteUsesTruncatingIntegerSteps) {
    struct Case {
        const char* name;
        uint8_t from;
        int to, value;
        uint8_t expected;
    };
    // Inside the range the quotient is 0 until value reaches the far end. Rising gives (15 - 10) /
    // 10 = 0 and then 10 / 10 = 1; falling subtracts that same quotient from 255, giving 255 and
    // then 254.
    const Case cases[] = {
        {"rising, below", 10, 20, 5, 0},
        {"rising, above", 10, 20, 25, 255},
        {"rising, inside truncates to 0", 10, 20, 15, 0},
        {"rising, at the top", 10, 20, 20, 1},
        {"flat", 10, 10, 99, 0},
        {"falling, below", 20, 10, 5, 255},
        {"falling, above", 20, 10, 25, 0},
        {"falling, inside", 20, 10, 15, 255},
        {"falling, at the top", 20, 10, 20, 254},
        {"extreme to does not overflow", 200, INT32_MIN, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaintTools::LerpByte(c.from, c.to, c.value), c.expected);
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
