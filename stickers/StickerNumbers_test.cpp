/*
 * Pins the number text in both directions: exact strings for writing, and for reading a table of
 * inputs, each with its parsed numbers or nullopt.
 */
#include "stickers/StickerNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using stickers::ParseNumbers;

TEST(StickerNumbers, WritesCultureIndependentText) {
    EXPECT_EQ(stickers::JoinNumbers({12.5f, -3.0f}), "12.5,-3");
    EXPECT_EQ(stickers::JoinNumbers({1.0f, 0.0f, 0.25f}), "1,0,0.25");
    // Seven significant digits leave three decimals here, the last rounded up; minus zero, next,
    // must lose its sign.
    EXPECT_EQ(stickers::FormatNumber(1234.5678f), "1234.568");
    EXPECT_EQ(stickers::FormatNumber(-0.0f), "0");
}

TEST(StickerNumbers, ReadsBothFormsAndRejectsTheRest) {
    using Numbers = std::optional<std::vector<float>>;
    struct Case {
        const char* name;
        const char* text;
        size_t count;
        Numbers expected;
    };
    // "12,5,-3,25" has four pieces for two numbers and is expected to pair up as 12.5 and -3.25,
    // while "1,2,3" has three for two, so its first two stand as they are and the third is
    // ignored.
    const Case cases[] = {
        {"invariant pair", "12.5,-3", 2, std::vector<float>{12.5f, -3.0f}},
        {"integers", "640,400", 2, std::vector<float>{640, 400}},
        {"decimal comma pair", "12,5,-3,25", 2, std::vector<float>{12.5f, -3.25f}},
        {"decimal comma colour", "1,0,0,5,0,25", 3, std::vector<float>{1.0f, 0.5f, 0.25f}},
        {"extra pieces ignored", "1,2,3", 2, std::vector<float>{1, 2}},
        {"exponent", "1e3,2E-1", 2, std::vector<float>{1000.0f, 0.2f}},
        {"spaces", " 1.5 , 2 ", 2, std::vector<float>{1.5f, 2}},
        {"empty", "", 2, std::nullopt},
        {"one piece", "7", 2, std::nullopt},
        {"letters", "abc,def", 2, std::nullopt},
        {"trailing junk", "1.5x,2", 2, std::nullopt},
        {"nan", "nan,1", 2, std::nullopt},
        {"infinity", "inf,1", 2, std::nullopt},
        {"overflow", "1e99,1", 2, std::nullopt},
        {"empty piece", "1,,2", 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Floats are compared exactly, and nullopt equals only nullopt, so a rejected text cannot
        // pass as an empty list.
        EXPECT_EQ(ParseNumbers(c.text, c.count), c.expected);
    }
}

}  // namespace
