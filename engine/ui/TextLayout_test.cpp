#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

// Box glyphs at size 10: every code point is 6 px wide, lines are 12 px apart
// and 10 px tall, so widths are 6 x the number of code points.
TEST(TextLayout, BreakLinesWrapsAtSpacesAndBetweenCodePoints) {
    struct Case {
        const char* name;
        std::string text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"wraps at the space", "hello world", 60, {"hello", "world"}},
        {"fits exactly", "hello world", 66, {"hello world"}},
        {"no wrapping at width 0", "one two", 0, {"one two"}},
        {"newlines, empty line kept", "a\n\nb", 0, {"a", "", "b"}},
        {"long word is broken", "abcdefgh", 18, {"abc", "def", "gh"}},
        {"long word after a short one", "hi abcdefgh", 18, {"hi", "abc", "def", "gh"}},
        {"multi-byte characters stay whole",
         "\xC3\xA9\xC3\xA9\xC3\xA9",
         12,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"spaces at the wrap are dropped", "a  b", 12, {"a", "b"}},
        {"narrower than one glyph", "ab", 2, {"a", "b"}},
        {"empty text is one empty line", "", 50, {""}},
        {"trailing space trimmed", "ab ", 100, {"ab"}},
    };
    const BoxGlyphFace face(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BreakLines(c.text, c.maxWidth, face), c.lines);
    }
}

TEST(TextLayout, BoxGlyphsAreHollowBoxesWithAGap) {
    const BoxGlyphFace face(10);
    TextStyle style;
    const RenderedText text = RenderText("A", face, style, 100, 100);
    ASSERT_EQ(text.bitmap.width, 6);
    ASSERT_EQ(text.bitmap.height, 10);
    EXPECT_EQ(text.bitmap.AlphaAt(0, 2), 255);  // top-left corner of the box
    EXPECT_EQ(text.bitmap.AlphaAt(4, 9), 255);  // bottom-right corner
    EXPECT_EQ(text.bitmap.AlphaAt(2, 5), 0);    // hollow
    EXPECT_EQ(text.bitmap.AlphaAt(5, 5), 0);    // gap before the next glyph
    EXPECT_EQ(text.bitmap.AlphaAt(0, 1), 0);    // above the box
}

TEST(TextLayout, AlignsEachLineInsideTheBox) {
    // "ab" is 12 px wide, "abcd" 24; two lines make 12 + 10 = 22 px (1.5 spacing: 18 + 10).
    struct Case {
        const char* name;
        HorizontalAlignment h;
        VerticalAlignment v;
        float spacing;
        int firstLineX, secondLineTop, offsetX, offsetY, height;
    };
    const Case cases[] = {
        {"left top", HorizontalAlignment::Left, VerticalAlignment::Top, 1, 0, 12, 0, 0, 22},
        {"centre middle", HorizontalAlignment::Center, VerticalAlignment::Middle, 1, 6, 12, 38, 14,
         22},
        {"right bottom", HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 12, 12, 76, 28,
         22},
        {"line spacing", HorizontalAlignment::Left, VerticalAlignment::Bottom, 1.5f, 0, 18, 0, 22,
         28},
    };
    const BoxGlyphFace face(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.horizontal = c.h;
        style.vertical = c.v;
        style.lineSpacing = c.spacing;
        const RenderedText text = RenderText("ab\nabcd", face, style, 100, 50);
        EXPECT_EQ(text.bitmap.width, 24);
        EXPECT_EQ(text.bitmap.height, c.height);
        EXPECT_EQ(text.offsetX, c.offsetX);
        EXPECT_EQ(text.offsetY, c.offsetY);
        // First box of line 0 starts at its aligned x, 2 px below the line top.
        EXPECT_EQ(text.bitmap.AlphaAt(c.firstLineX, 2), 255);
        if (c.firstLineX > 0) {
            EXPECT_EQ(text.bitmap.AlphaAt(c.firstLineX - 1, 2), 0);
        }
        EXPECT_EQ(text.bitmap.AlphaAt(0, c.secondLineTop + 2), 255);
        EXPECT_EQ(text.bitmap.AlphaAt(0, c.secondLineTop + 1), 0);
    }
}

TEST(TextLayout, OverflowingTextGetsNegativeOffsets) {
    const BoxGlyphFace face(10);
    TextStyle style;
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    style.wrap = false;
    const RenderedText text = RenderText("abcd", face, style, 10, 4);  // 24 x 10
    EXPECT_EQ(text.offsetX, -7);
    EXPECT_EQ(text.offsetY, -3);
}

TEST(TextLayout, TheBitmapStaysWithinAFewTimesTheBoxHoweverLongTheText) {
    // Glyphs of size 10 are 6 px wide (3 * 10 / 5), lines 12 px apart
    // (10 + 10 / 4) and 10 tall; the ellipsis is one glyph.
    const BoxGlyphFace face(10);
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        int boxWidth, boxHeight;
        int width, height;  // the bitmap's
    };
    const std::string longText(size_t(1) << 18, 'w');
    std::string words;
    for (int i = 0; i < 100000; ++i) words += "ab ";
    const Case cases[] = {
        // Room: max(2 * 100, 100 + 512) = 612 px wide, max(2 * 20, 20 + 512) =
        // 532 tall. 101 letters fit the 606 px left beside the ellipsis.
        {"one long line", longText, false, 100, 20, 612, 10},
        // Wrapped: 16 glyphs a line; ceil(532 / 12) = 45 lines start within
        // 532 px: 44 * 12 + 10 = 538 tall.
        {"a long wrapped word", longText, true, 100, 20, 96, 538},
        // Five words a line: 5 * 12 + 4 * 6 = 84 px.
        {"a long wrapped text of words", words, true, 100, 20, 84, 538},
        // Without a box the limit is 4096 a side: 681 letters and the ellipsis.
        {"no box", longText, false, 0, 0, 4092, 10},
        {"short text is left alone", "abcd", false, 10, 4, 24, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.wrap = c.wrap;
        const RenderedText text = RenderText(c.text, face, style, c.boxWidth, c.boxHeight);
        EXPECT_EQ(text.bitmap.width, c.width);
        EXPECT_EQ(text.bitmap.height, c.height);
    }
}

TEST(TextLayout, InvalidUtf8IsDrawnAsReplacementCharacters) {
    const BoxGlyphFace face(10);
    const TextLayout layout = LayOutText("a\xE2\x82", face, 1, 0);
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"a\xEF\xBF\xBD"}));
    EXPECT_EQ(layout.width, 12);
}

TEST(TextLayout, BestFitFindsTheLargestSizeThatFits) {
    // Size s: glyphs max(3, 3s/5) wide, line skip s + s/4. "abcd efgh" in 60 x 30:
    // wrapped into two lines it fits up to s = 13 (13 + 3 + 13 = 29 px tall; 14
    // needs 31); on one line only up to s = 11 (9 glyphs of 6 px).
    struct Case {
        const char* name;
        bool wrap;
        int boxWidth, boxHeight, expected;
    };
    const Case cases[] = {
        {"wrapping", true, 60, 30, 13},
        {"single line", false, 60, 30, 11},
        {"nothing fits: the minimum", true, 2, 2, 4},
    };
    std::map<int, BoxGlyphFace> faces;
    const auto faceAt = [&](int size) -> const FontFace& {
        return faces.try_emplace(size, size).first->second;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.wrap = c.wrap;
        EXPECT_EQ(BestFitSize("abcd efgh", style, c.boxWidth, c.boxHeight, 4, 40, faceAt),
                  c.expected);
    }
}

}  // namespace
}  // namespace engine
