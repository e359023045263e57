/*
 * Checks where a tap near an anti-aliased line ends up filling, and when it does nothing. The
 * tests share a 9 x 4 page with paper in columns 0 to 2 and 6 to 8 and the line in columns 3 to 5.
 * Its rows are all alike, so only the x of a tap decides which area is nearest. Results are
 * compared as rows of letters.
 */
#include "canvas/FingerFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "canvas/FloodFill.h"
#include "testsupport/CanvasPainting.h"

namespace gravlin_Tintwell {
namespace {

using namespace gravlin_Tintwell::testing;
using Rows = std::vector<std::string>;

// Mask letters: '.' open paper, 'h' the line's edge at half opacity, 'e' an
// edge pixel at 200, 'k' the line's core.
const Palette kMask = {
    {'.', kClear}, {'h', {0, 0, 0, 128}}, {'e', {0, 0, 0, 200}}, {'k', {0, 0, 0, 255}}};
const Palette kArt = {{'w', kWhite}, {'r', kRed}};

// Two areas of paper either side of one anti-aliased vertical line, drawn as
// the page renderer leaves it; the switches the app sets for a page.
CanvasModel TwoAreas() {
    CanvasModel c = CanvasFromRows({"wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww"}, kArt);
    // The two edges differ on purpose: from paper, 128 is within the threshold of 128 and 200 is
    // not. A fill from the left therefore takes column 3 too, while one from the right stops at
    // column 6.
    SetMaskRows(c, {"...hke...", "...hke...", "...hke...", "...hke..."}, kMask);
    c.useThreshold = c.useMaskLayerOnly = c.useLockArea = true;
    c.canDrawOnBlack = true;
    c.paintThreshold = 128;
    c.paintColor = kRed;
    return c;
}

Rows Art(const CanvasModel& c) {
    return RowsOf(c.pixels, c.texWidth, c.texHeight, kArt);
}

const Rows kUntouched = {"wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww"};
const Rows kLeft = {"rrrrwwwww", "rrrrwwwww", "rrrrwwwww", "rrrrwwwww"};
const Rows kRight = {"wwwwwwrrr", "wwwwwwrrr", "wwwwwwrrr", "wwwwwwrrr"};

TEST(FingerFill, TheThresholdFillSeededOnTheHalfOpaqueEdgeTakesTheWholePage) {
    // What a tap on the edge did before the seed moved off the line.
    CanvasModel c = TwoAreas();
    // The seed's alpha is 128, and every other value on the page is within 128 of it: paper
    // differs by 128, the 200 edge by 72 and the core by 127. Nothing stops the fill.
    CallFloodFill(c, 3, 1);
    EXPECT_EQ(Art(c), (Rows{"rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr"}));
}

TEST(FingerFill, ATapOnTheLineFillsTheNearestAreaOrNothing) {
    struct Case {
        const char* name;
        int x, y;
        float radius;
        Rows expected;
    };
    // On the core at x = 4, the open pixels at x = 2 and x = 6 are both at squared distance 4, so
    // the scan order picks the left one. A radius of 2 just reaches them.
    const Case cases[] = {
        {"open paper", 1, 2, 3, kLeft},
        {"open paper, no radius", 7, 0, 0, kRight},
        {"half-opaque edge", 3, 1, 3, kLeft},
        {"edge at 200", 5, 1, 3, kRight},
        {"core, both sides 2 away: the first in buffer order", 4, 2, 3, kLeft},
        {"core, radius exactly 2", 4, 0, 2, kLeft},
        {"core, radius below 2", 4, 0, 1.9f, kUntouched},
        {"edge, radius 0", 3, 3, 0, kUntouched},
        {"edge, radius not a number", 5, 3, std::nanf(""), kUntouched},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        CanvasModel c = TwoAreas();
        // Ties the return value to the picture: true exactly when the artwork is expected to
        // change.
        EXPECT_EQ(FillUnderFinger(c, t.x, t.y, t.radius), t.expected != kUntouched);
        EXPECT_EQ(Art(c), t.expected);
    }
}

TEST(FingerFill, ATapThatFindsNoAreaKeepsTheLastFillsLockMask) {
    CanvasModel c = TwoAreas();
    FillUnderFinger(c, 7, 0, 0);
    // A copy, since the second tap could change the buffer in place.
    const std::vector<uint8_t> lock = c.lockMaskPixels;
    // From the core, radius 1 reaches only the line's own columns 3 to 5, so no open pixel is
    // found.
    FillUnderFinger(c, 4, 0, 1);
    EXPECT_EQ(c.lockMaskPixels, lock);
    EXPECT_EQ(Art(c), kRight);
}

TEST(FingerFill, NearestOpenMaskPixel) {
    struct Case {
        const char* name;
        int x, y;
        float radius;
        std::optional<std::pair<int, int>> expected;
    };
    // The first row has radius 0 and still finds its pixel, because the alpha under the tap is
    // tested before the radius. The last two rows lie just outside the canvas, where even a radius
    // of 5 finds nothing.
    const Case cases[] = {
        {"open pixel itself", 0, 0, 0, std::pair{0, 0}},
        {"edge: its open neighbour", 3, 2, 1, std::pair{2, 2}},
        {"edge at 200: its open neighbour", 5, 0, 1, std::pair{6, 0}},
        {"core: lower x first on a tie", 4, 3, 2, std::pair{2, 3}},
        {"core, too far", 4, 3, 1.5f, std::nullopt},
        {"off the canvas", 9, 0, 5, std::nullopt},
        {"below the canvas", 0, -1, 5, std::nullopt},
    };
    const CanvasModel c = TwoAreas();
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(NearestOpenMaskPixel(c, t.x, t.y, t.radius), t.expected);
    }
}

TEST(FingerFill, FillsOfTheArtworkKeepTheirSeed) {
    // Drawing mode fills the artwork's own areas: the mask plays no part.
    CanvasModel c = TwoAreas();
    c.useThreshold = c.useMaskLayerOnly = false;
    // The red strip covers columns 3 and 4, so the tap at x = 4 is on red artwork and also on the
    // mask's core. Were the seed moved to x = 2, white would be poured on white and the strip
    // would stay; an all-white result proves it did not move.
    c.pixels = CanvasFromRows({"wwwrrwwww", "wwwrrwwww", "wwwrrwwww", "wwwrrwwww"}, kArt).pixels;
    c.paintColor = kWhite;
    FillUnderFinger(c, 4, 1, 3);
    EXPECT_EQ(Art(c), kUntouched);
}

TEST(FingerFill, AMaskOfAnotherSizeLeavesTheFillToReportIt) {
    CanvasModel c = TwoAreas();
    // 8 bytes instead of 9 * 4 * 4 = 144, so the tap goes straight to CallFloodFill, which must
    // leave the artwork alone.
    c.maskPixels.resize(8);
    FillUnderFinger(c, 1, 1, 3);
    EXPECT_EQ(Art(c), kUntouched);
}

}  // namespace
}  // namespace gravlin_Tintwell
