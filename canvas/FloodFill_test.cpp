/*
 * Runs the bucket fills on tiny canvases written as rows of letters and compares artwork and lock
 * mask afterwards, again as rows. Each canvas is built through kPalette, its switches are set, a
 * fill runs from a seed pixel, and Artwork and LockRows turn the buffers back into text. The top
 * row comes first, so y = 0 is the last string. Where a test leaves paintColor alone, the paint is
 * red, the 'r' of the expected rows.
 */
#include "canvas/FloodFill.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "testsupport/CanvasPainting.h"

namespace gravlin_Tintwell {
namespace {

using namespace gravlin_Tintwell::testing;
using Rows = std::vector<std::string>;

// The digits are opaque greys for the tolerance test. In Artwork rows a '1' is therefore grey 100,
// while in LockRows it is a locked pixel.
const Palette kPalette = {{'w', kWhite},
                          {'k', kBlack},
                          {'r', kRed},
                          {'b', kBlue},
                          {'.', kClear},
                          {'2', {200, 200, 200, 255}},
                          {'1', {100, 100, 100, 255}},
                          {'5', {50, 50, 50, 255}}};

Rows Artwork(const CanvasModel& c) {
    return RowsOf(c.pixels, c.texWidth, c.texHeight, kPalette);
}

TEST(FloodFill, WhitePaintOnAWhiteCanvasChangesNothing) {
    CanvasModel c = CanvasFromRows({"www", "www"}, kPalette);
    // Paint equal to the seed colour has to stop the fill before it starts: it keeps no visited
    // map, and a painted pixel would still look like an accepted one.
    c.paintColor = kWhite;
    FloodFill(c, 1, 1);
    EXPECT_EQ(Artwork(c), (Rows{"www", "www"}));
}

TEST(FloodFill, PaintsTheClosedAreaWithItsSeedAndNoOutline) {
    CanvasModel c = CanvasFromRows({"kkkkkw",  //
                                    "kwwwkw",  //
                                    "kwkwkw",  //
                                    "kwwwkw",  //
                                    "kkkkkw"},
                                   kPalette);
    // The fill goes round the black centre at (2, 2). The white column at x = 5 has the seed
    // colour too, but the outline cuts it off.
    FloodFill(c, 1, 1);
    EXPECT_EQ(Artwork(c), (Rows{"kkkkkw", "krrrkw", "krkrkw", "krrrkw", "kkkkkw"}));
    EXPECT_TRUE(c.lockMaskPixels.empty()) << "the plain fill keeps no visited map";
}

// Every variant under its own switches, seeded on a white pixel whose four
// neighbours are black: a region of one pixel, never painted, and an all-zero
// lock mask for the variants that keep one.
TEST(FloodFill, AOnePixelHoleIsNotPaintedByAnyVariant) {
    struct Case {
        const char* name;
        bool threshold, maskOnly;
    };
    for (const Case& v : {Case{"plain", false, false}, Case{"threshold", true, false},
                          Case{"mask", false, true}, Case{"mask threshold", true, true}}) {
        SCOPED_TRACE(v.name);
        CanvasModel c = CanvasFromRows({"kkk", "kwk", "kkk"}, kPalette);
        // The mask repeats the hole with a transparent centre, so the mask variants find a
        // one-pixel region as well. The exact one accepts this seed only because canDrawOnBlack is
        // on by default.
        SetMaskRows(c, {"kkk", "k.k", "kkk"}, kPalette);
        c.useThreshold = v.threshold;
        c.useMaskLayerOnly = v.maskOnly;
        c.paintThreshold = 10;
        c.lockMaskPixels.assign(c.BufferBytes(), 0);
        c.lockMaskPixels[0] = 1;  // a previous lock area, replaced by the marked variants
        CallFloodFill(c, 1, 1);
        EXPECT_EQ(Artwork(c), (Rows{"kkk", "kwk", "kkk"}));
        // Byte 0 belongs to pixel (0, 0), the first character of the last row. The plain fill
        // leaves that old mark alone; the other three variants clear it although they paint
        // nothing.
        EXPECT_EQ(LockRows(c), v.threshold || v.maskOnly ? (Rows{"...", "...", "..."})
                                                         : (Rows{"...", "...", "1.."}));
    }
}

TEST(FloodFill, ThresholdSpreadsOverColoursWithinTheTolerance) {
    // 200 -> 100 is 100 <= 128 apart; 200 -> 50 is 150 apart.
    CanvasModel c = CanvasFromRows({"22115", "22155"}, kPalette);
    c.paintThreshold = 128;
    // Each pixel is compared with the seed's 200 and not with the neighbour it is reached from:
    // 100 and 50 are only 50 apart, yet the 50s stay out.
    FloodFillWithTreshold(c, 0, 0);
    EXPECT_EQ(Artwork(c), (Rows{"rrrr5", "rrr55"}));
    EXPECT_EQ(LockRows(c), (Rows{"1111.", "111.."}));
}

TEST(FloodFill, ThresholdFillRefusesItsEntryCases) {
    struct Case {
        const char* name;
        Color32 seed, paint;
        bool canDrawOnBlack;
        bool fills;
    };
    const Case cases[] = {
        {"opaque black, may not draw on black", kBlack, kRed, false, false},
        {"opaque black, may draw on black", kBlack, kRed, true, true},
        {"transparent black is not opaque black", kClear, kRed, false, true},
        {"seed already in the paint colour", kBlue, kBlue, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasModel c = CanvasFromRows({"ww"}, kPalette);
        // Two equal pixels, since a region of one pixel would stay unpainted and look like a
        // refusal.
        c.pixels.assign(
            {k.seed.r, k.seed.g, k.seed.b, k.seed.a, k.seed.r, k.seed.g, k.seed.b, k.seed.a});
        c.paintColor = k.paint;
        c.canDrawOnBlack = k.canDrawOnBlack;
        c.paintThreshold = 0;
        FloodFillWithTreshold(c, 0, 0);
        const Color32 expected = k.fills ? k.paint : k.seed;
        EXPECT_EQ(c.pixels, (std::vector<uint8_t>{expected.r, expected.g, expected.b, expected.a,
                                                  expected.r, expected.g, expected.b, expected.a}));
        // The lock mask of a new canvas is empty, so it is still empty exactly when the seed was
        // refused.
        EXPECT_EQ(c.lockMaskPixels.empty(), !k.fills) << "a refused seed keeps the old lock mask";
    }
}

TEST(FloodFill, MaskFillsFollowTheMaskLayerWhateverTheArtworkShows) {
    const Rows mask = {"..k..",  //
                       "..k..",  //
                       "..kk."};
    struct Case {
        const char* name;
        bool threshold, canDrawOnBlack;
        int x, y;
        Rows artwork;
    };
    const Case cases[] = {
        {"transparent seed refused", false, false, 0, 0, {"wbwww", "wwwww", "wwwww"}},
        {"transparent seed allowed", false, true, 0, 0, {"rrwww", "rrwww", "rrwww"}},
        {"opaque seed, exact", false, false, 2, 0, {"wbrww", "wwrww", "wwrrw"}},
        {"threshold, transparent seed", true, false, 4, 0, {"wbwrr", "wwwrr", "wwwwr"}},
        {"threshold, opaque seed refused", true, false, 2, 2, {"wbwww", "wwwww", "wwwww"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The blue pixel at (1, 2) lies over a transparent mask pixel. The second case paints it
        // along with the white ones, so artwork colours do not bound a mask fill.
        CanvasModel c = CanvasFromRows({"wbwww", "wwwww", "wwwww"}, kPalette);
        SetMaskRows(c, mask, kPalette);
        c.useMaskLayerOnly = true;
        c.useThreshold = k.threshold;
        c.canDrawOnBlack = k.canDrawOnBlack;
        // Transparent and opaque black are 255 apart in alpha, more than 128, so the threshold
        // cases keep them in separate regions.
        c.paintThreshold = 128;
        CallFloodFill(c, k.x, k.y);
        EXPECT_EQ(Artwork(c), k.artwork);
    }
}

TEST(FloodFill, LockMaskHoldsOneExactlyWhereTheLastFillPainted) {
    CanvasModel c = CanvasFromRows({"wwkbb", "wwkbb", "kkkbb"}, kPalette);
    c.paintThreshold = 0;
    FloodFillWithTreshold(c, 0, 2);
    EXPECT_EQ(LockRows(c), (Rows{"11...", "11...", "....."}));
    c.paintColor = kWhite;
    FloodFillWithTreshold(c, 4, 0);  // the blue block: the earlier marks must go
    EXPECT_EQ(Artwork(c), (Rows{"rrkww", "rrkww", "kkkww"}));
    EXPECT_EQ(LockRows(c), (Rows{"...11", "...11", "...11"}));
}

TEST(FloodFill, KeepsTheLockMaskRightWhenTheCanvasChangesShape) {
    // A new mask image can give the canvas another width and height with the
    // same number of pixels; the buffers stay, and the next fill must still
    // leave 1 only at its own pixels.
    CanvasModel c = CanvasFromRows({"wwww", "wwww"}, kPalette);  // 4 x 2
    c.paintThreshold = 0;
    FloodFillWithTreshold(c, 0, 0);
    // 8 pixels take 32 bytes in either shape, so a size check cannot notice the change. The first
    // fill marked all 8, and the marks outside the second region have to go.
    c.texWidth = 2;
    c.texHeight = 4;
    c.pixels.assign({255, 255, 255, 255, 0, 0, 0, 255,    // y0: w k
                     255, 255, 255, 255, 0, 0, 0, 255,    // y1: w k
                     0,   0,   0,   255, 0, 0, 0, 255,    // y2: k k
                     0,   0,   0,   255, 0, 0, 0, 255});  // y3: k k
    c.paintColor = kBlue;
    FloodFillWithTreshold(c, 0, 0);
    EXPECT_EQ(LockRows(c), (Rows{"..", "..", "1.", "1."}));
}

TEST(FloodFill, OutOfRangeInputChangesNothingAndWarnsOnce) {
    struct Case {
        const char* name;
        int x, y;
        bool maskOnly;
        size_t maskBytes;
        const char* warning;
    };
    // 3 x 2 pixels of 4 bytes make 24, so the first four cases fail on the seed alone. The last
    // two have a seed on the canvas and a mask that is 4 bytes short or empty.
    const Case cases[] = {
        {"negative x", -1, 0, false, 24, "Fill ignored: pixel (-1, 0) is outside the 3x2 canvas"},
        {"negative y", 0, -4, true, 24, "Fill ignored: pixel (0, -4) is outside the 3x2 canvas"},
        {"x past the row", 3, 0, false, 24, "Fill ignored: pixel (3, 0) is outside the 3x2 canvas"},
        {"y past the top", 0, 2, true, 24, "Fill ignored: pixel (0, 2) is outside the 3x2 canvas"},
        {"mask of another size", 0, 0, true, 20,
         "Fill ignored: a buffer does not match the 3x2 canvas"},
        {"no mask at all", 1, 1, true, 0, "Fill ignored: a buffer does not match the 3x2 canvas"},
    };
    for (const Case& k : cases) {
        for (bool threshold : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (threshold ? ", threshold" : ""));
            CanvasModel c = CanvasFromRows({"www", "www"}, kPalette);
            c.maskPixels.assign(k.maskBytes, 0);
            c.useMaskLayerOnly = k.maskOnly;
            c.useThreshold = threshold;
            engine::LogCapture log;
            CallFloodFill(c, k.x, k.y);
            EXPECT_EQ(Artwork(c), (Rows{"www", "www"}));
            EXPECT_TRUE(c.lockMaskPixels.empty());
            EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{k.warning});
        }
    }
}

TEST(FloodFill, CompareThresholdAndIsSameColor) {
    CanvasModel c;
    c.paintThreshold = 128;
    // 200 and 72 are exactly 128 apart and still pass; 71 makes it 129. The pair 0 and 128 has the
    // larger value second, so the order must not matter.
    EXPECT_TRUE(CompareThreshold(c, 200, 72));
    EXPECT_FALSE(CompareThreshold(c, 200, 71));
    EXPECT_TRUE(CompareThreshold(c, 0, 128));
    // In 8-bit arithmetic 0 - 255 would wrap round to 1 and pass, so the difference needs a wider
    // type.
    EXPECT_FALSE(CompareThreshold(c, 255, 0));
    c.paintThreshold = 0;
    EXPECT_TRUE(CompareThreshold(c, 9, 9));
    EXPECT_FALSE(CompareThreshold(c, 9, 10));
    EXPECT_TRUE(IsSameColor({1, 2, 3, 0}, 1, 2, 3));
    EXPECT_FALSE(IsSameColor({1, 2, 3, 255}, 1, 2, 4));
}

}  // namespace
}  // namespace gravlin_Tintwell
