/*
 * Checks the pattern dab from loading to painting. Loading turns the selected image into
 * column-ordered bytes, and the dab reads those bytes back by a remainder rule, so the
 * coordinate-coloured patterns reveal an error in either half. Small dabs are compared with
 * colours worked out by hand. Larger ones, at edges, under a lock mask and with non-square
 * patterns, are compared byte for byte with the literal walk. Refused loads and dabs must log one
 * message and leave the model's data as it was.
 */
#include "canvas/PatternBrush.h"

#include <gtest/gtest.h>

#include "canvas/CanvasTesting_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;

// Pattern pixel (x, y) has the colour (x, y, 7, 255), so a canvas pixel shows
// which pattern pixel landed on it.
PixelBuffer CoordinatePattern(int w, int h) {
    // The coordinates are narrowed to bytes, so colours identify pattern pixels only while both
    // sides are at most 256.
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Set(x, y, {uint8_t(x), uint8_t(y), 7, 255});
    return p;
}

// Index 1 must pick the 2 x 3 pattern, not the 1 x 1 one before it. Stored column by column, pixel
// (x, y) sits at (x * 3 + y) * 4, so (1, 0) starts at byte 12, after the three pixels of column 0.
TEST(ReadCurrentCustomPattern, StoresThePatternColumnByColumn) {
    CanvasModel m;
    m.selectedPattern = 1;
    ReadCurrentCustomPattern(m, {CoordinatePattern(1, 1), CoordinatePattern(2, 3)}, "Canvas");
    EXPECT_EQ(m.customPatternWidth, 2);
    EXPECT_EQ(m.customPatternHeight, 3);
    const std::vector<uint8_t> expected = {0, 0, 7, 255, 0, 1, 7, 255, 0, 2, 7, 255,
                                           1, 0, 7, 255, 1, 1, 7, 255, 1, 2, 7, 255};
    EXPECT_EQ(m.patternBrushBytes, expected);
}

TEST(ReadCurrentCustomPattern, ReportsMissingPatternsAndKeepsTheLoadedOne) {
    struct Case {
        const char* name;
        std::vector<PixelBuffer> patterns;
        int selected;
        engine::LogLevel level;
        const char* message;
    };
    // With an empty list, index 0 is out of range as well, yet the expected message is the error
    // about missing patterns: that check has to win over the range warning.
    const Case cases[] = {
        {"no patterns",
         {},
         0,
         engine::LogLevel::Error,
         "Problem: No custom patterns assigned on Canvas"},
        {"entry unset",
         {PixelBuffer()},
         0,
         engine::LogLevel::Error,
         "Problem: No custom patterns assigned on Canvas"},
        {"index past the end",
         {CoordinatePattern(2, 2)},
         1,
         engine::LogLevel::Warning,
         "ReadCurrentCustomPattern skipped: selectedPattern 1 is out of range"},
        {"negative index",
         {CoordinatePattern(2, 2)},
         -1,
         engine::LogLevel::Warning,
         "ReadCurrentCustomPattern skipped: selectedPattern -1 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m;
        // A recognisable 1 x 1 pattern is already loaded, so a refused load that cleared or
        // resized anything would show.
        m.patternBrushBytes = {9, 9, 9, 9};
        m.customPatternWidth = m.customPatternHeight = 1;
        m.selectedPattern = c.selected;
        engine::LogCapture log;
        ReadCurrentCustomPattern(m, c.patterns, "Canvas");
        EXPECT_EQ(m.patternBrushBytes, (std::vector<uint8_t>{9, 9, 9, 9}));
        EXPECT_EQ(m.customPatternWidth, 1);
        // The whole list at that level is compared, so a second message would fail the case too.
        EXPECT_EQ(log.Messages(c.level), std::vector<std::string>{c.message});
    }
}

// A size 1 dab at (3, 2) covers (3, 1), (2, 2) and (3, 2). For (3, 1) the rule gives stored pixel
// 1 + 1 * 2 = 3, which is pattern (1, 1); for (3, 2) it gives 0 + 1 * 2 = 2, which is (1, 0). (4,
// 2) lies outside the dab and stays white.
TEST(DrawPatternCircle, TilesTheSquarePatternFromTheCanvasOrigin) {
    CanvasModel m = MakeCanvas(8, 8, kWhite, 1);
    ReadCurrentCustomPattern(m, {CoordinatePattern(2, 2)}, "Canvas");
    DrawPatternCircle(m, 3, 2);
    EXPECT_EQ(PixelAt(m, 3, 1), (Color32{1, 1, 7, 255}));
    EXPECT_EQ(PixelAt(m, 2, 2), (Color32{0, 0, 7, 255}));
    EXPECT_EQ(PixelAt(m, 3, 2), (Color32{1, 0, 7, 255}));
    EXPECT_EQ(PixelAt(m, 4, 2), kWhite);
}

TEST(DrawPatternCircle, WrapsTheReadIndexOfANonSquarePattern) {
    // W = 3, H = 2: index ((py mod 3) + (px mod 3) * 3) * 4 wrapped into 24 bytes,
    // stored pixel n being pattern (n / 2, n % 2).
    CanvasModel m = MakeCanvas(8, 8, kWhite, 1);
    ReadCurrentCustomPattern(m, {CoordinatePattern(3, 2)}, "Canvas");
    DrawPatternCircle(m, 2, 1);                            // covers (2, 0), (1, 1), (2, 1)
    EXPECT_EQ(PixelAt(m, 2, 0), (Color32{0, 0, 7, 255}));  // n = 6 wraps to 0
    EXPECT_EQ(PixelAt(m, 1, 1), (Color32{2, 0, 7, 255}));  // n = 4
    EXPECT_EQ(PixelAt(m, 2, 1), (Color32{0, 1, 7, 255}));  // n = 7 wraps to 1
}

TEST(DrawPatternCircle, LeavesLockedPixelsAndRefusesWithoutAPattern) {
    CanvasModel m = MakeCanvas(8, 8, kWhite, 1);
    ReadCurrentCustomPattern(m, {CoordinatePattern(2, 2)}, "Canvas");
    m.useLockArea = true;
    // A mask value of 1 means paintable. Only the first byte of pixel (2, 2) is then cleared,
    // which is enough to lock it.
    m.lockMaskPixels.assign(m.BufferBytes(), 1);
    m.lockMaskPixels[(2 * 8 + 2) * 4] = 0;
    DrawPatternCircle(m, 3, 2);
    EXPECT_EQ(PixelAt(m, 2, 2), kWhite);
    EXPECT_EQ(PixelAt(m, 3, 2), (Color32{1, 0, 7, 255}));

    // This canvas never loads a pattern, so the dab has to stop before its first write and say
    // why.
    CanvasModel empty = MakeCanvas(8, 8, kWhite, 1);
    const auto before = empty.pixels;
    engine::LogCapture log;
    DrawPatternCircle(empty, 3, 2);
    EXPECT_EQ(empty.pixels, before);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"DrawPatternCircle skipped: no pattern loaded"});
}

TEST(DrawPatternCircle, GivesTheSameBytesAsTheRuleOffsetByOffset) {
    struct Case {
        const char* name;
        int patternW, patternH, size, x, y;
        bool lock;
    };
    // The sizes make runs longer than the pattern is wide, so a run has to wrap inside itself, and
    // two of the positions push part of the dab off the canvas.
    const Case cases[] = {
        {"square, inside", 4, 4, 5, 20, 20, false},
        {"square, runs wrapping columns", 3, 3, 9, 17, 11, false},
        {"square, bottom-left corner", 4, 4, 6, 0, 0, false},
        {"square, past the top-right", 5, 5, 7, 38, 30, false},
        {"square, locked", 4, 4, 8, 16, 16, true},
        {"one pixel", 1, 1, 3, 10, 10, false},
        {"not square", 3, 2, 6, 14, 9, false},
        {"not square, locked", 2, 5, 6, 14, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel fast = MakeCanvas(40, 32, kWhite, c.size);
        ReadCurrentCustomPattern(fast, {CoordinatePattern(c.patternW, c.patternH)}, "Canvas");
        if (c.lock) {
            fast.useLockArea = true;
            fast.lockMaskPixels.assign(fast.BufferBytes(), 1);
            // Twelve bytes are three pixels, so every third pixel is locked. As 40 leaves
            // remainder 1 when divided by 3, the locked columns shift from row to row and cut the
            // runs at varying places.
            for (size_t i = 0; i < fast.lockMaskPixels.size(); i += 12) fast.lockMaskPixels[i] = 0;
        }
        // Copied after pattern and mask are set up, so both dabs start from identical state.
        CanvasModel literal = fast;
        DrawPatternCircle(fast, c.x, c.y);
        DrawPatternCircleLiteral(literal, c.x, c.y);
        EXPECT_EQ(fast.pixels, literal.pixels);
        // Guards against an empty success: two dabs that painted nothing would also be equal.
        EXPECT_NE(fast.pixels, MakeCanvas(40, 32, kWhite, c.size).pixels);
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
