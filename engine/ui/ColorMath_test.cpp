/*
 * Checks hex reading and writing against known texts, and the HSV conversions by going there and
 * back.
 */
#include "engine/ui/ColorMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorMath, HexReadsSixOrEightDigitsAndNothingElse) {
    struct Case {
        const char* text;
        bool allowAlpha;
        std::optional<Color> expected;
    };
    // The six-digit cases expect the 0.25 passed in as keepAlpha, while the "40" in the
    // eight-digit one gives 64 / 255, so the two sources of alpha cannot be confused.
    const Case cases[] = {
        {"FF8000", false, Color{1, 128 / 255.0f, 0, 0.25f}},
        {"#ff8000", false, Color{1, 128 / 255.0f, 0, 0.25f}},
        {"  00ff00  ", false, Color{0, 1, 0, 0.25f}},
        {"FF800040", true, Color{1, 128 / 255.0f, 0, 64 / 255.0f}},
        {"FF800040", false, std::nullopt},
        {"FF80", false, std::nullopt},
        {"FF80000", true, std::nullopt},
        {"GG0000", false, std::nullopt},
        {"##FF0000", false, std::nullopt},
        {"", false, std::nullopt},
        {"FF 000", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexToColor(c.text, c.allowAlpha, 0.25f), c.expected);
    }
}

TEST(ColorMath, HexWritesRoundedUpperCaseBytes) {
    // 0.5 * 255 is 127.5 and rounds to 128, hex 80; 0.25 * 255 is 63.75 and rounds to 64, hex 40.
    EXPECT_EQ(ColorToHex({1, 0.5f, 0, 0.25f}, false), "FF8000");
    EXPECT_EQ(ColorToHex({1, 0.5f, 0, 0.25f}, true), "FF800040");
}

TEST(ColorMath, HsvRoundTripsThroughTheSixHueSectors) {
    // The first six lie on the sector borders, the seventh inside a sector at 4.5, and the last
    // two have no hue.
    const Color colors[] = {{1, 0, 0, 1},
                            {1, 1, 0, 1},
                            {0, 1, 0, 1},
                            {0, 1, 1, 1},
                            {0, 0, 1, 1},
                            {1, 0, 1, 1},
                            {0.5f, 0.25f, 0.75f, 1},
                            {0.2f, 0.2f, 0.2f, 1},
                            {0, 0, 0, 1}};
    for (const Color& c : colors) {
        const Color back = HsvToRgb(RgbToHsv(c));
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    // A round trip could hide an error shared by both directions, so one value is fixed: (1 - 0) /
    // 1 + 2 is 3 sectors, and 3 / 6 is 0.5.
    const Hsv cyan = RgbToHsv({0, 1, 1, 1});
    EXPECT_FLOAT_EQ(cyan.h, 0.5f);
    EXPECT_FLOAT_EQ(cyan.s, 1);
    EXPECT_FLOAT_EQ(cyan.v, 1);
}

}  // namespace
}  // namespace engine
