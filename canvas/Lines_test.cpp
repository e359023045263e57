/*
 * Tests the line walk and the dab lines built on it. The walk is first checked against written-out
 * point lists; after that it serves as the reference, and DrawLine must leave the same pixels as a
 * walk that places one literal dab per point. The other tests cover truncated coordinates, erasing
 * with the background colour, and lines that are refused with a single logged message.
 */
#include "canvas/Lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/CanvasTesting_test.h"
#include "canvas/RoundBrush.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;
using Points = std::vector<std::pair<int, int>>;

// Keeps the dabs in walking order, so comparing with a list checks the order as well as the
// positions.
Points Walk(const CanvasModel& c, int x0, int y0, int x1, int y1) {
    Points dabs;
    WalkLine(c, x0, y0, x1, y1, [&](int x, int y) { dabs.emplace_back(x, y); });
    return dabs;
}

TEST(WalkLine, StepsOneAxisAtATimeAndThinsOutDabs) {
    struct Case {
        const char* name;
        bool hiQuality;
        int div4, x0, y0, x1, y1;
        Points expected;
    };
    // On the diagonal err starts at 2 - 2 = 0. Then e2 = 0 is above -dy = -2, so x steps and err
    // becomes -2; next e2 = -4 lets y step and err returns to 0. With div4 = 2 the counter has to
    // exceed 2, so the third point, x = 2, gets the first dab and x = 5 the second, while the end
    // point x = 6 gets none.
    const Case cases[] = {
        {"diagonal, x step first", true, 5, 0, 0, 2, 2, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        {"every third point", false, 2, 0, 0, 6, 0, {{2, 0}, {5, 0}}},
        {"every point without spacing", false, 0, 0, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {"zero length, hi quality", true, 3, 4, 4, 4, 4, {{4, 4}}},
        {"zero length, spaced", false, 1, 4, 4, 4, 4, {}},
        {"leftwards", true, 0, 10, 5, 7, 5, {{10, 5}, {9, 5}, {8, 5}, {7, 5}}},
        {"upwards only", true, 0, 4, 5, 4, 8, {{4, 5}, {4, 6}, {4, 7}, {4, 8}}},
        {"steep, downwards", true, 0, 0, 0, 1, -3, {{0, 0}, {0, -1}, {1, -1}, {1, -2}, {1, -3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m;
        m.hiQualityBrush = c.hiQuality;
        m.brushSizeDiv4 = c.div4;
        EXPECT_EQ(Walk(m, c.x0, c.y0, c.x1, c.y1), c.expected);
    }
}

TEST(DrawLine, VectorFormsTruncateTowardZero) {
    CanvasModel m = MakeCanvas(6, 6, kWhite, 1);
    m.hiQualityBrush = true;
    m.paintColor = kBlue;
    DrawLine(m, engine::Vector2{2.9f, 3.9f}, engine::Vector2{-0.5f, 3.2f});  // (2, 3) to (0, 3)
    // The dab at (0, 3) would also reach x = -1, which is clipped, so both rows hold just x = 0 to
    // 2.
    EXPECT_EQ(PixelsOf(m, kBlue), (Points{{0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}));
}

TEST(DrawLine, PlacesTheSameDabsAsTheWalkWithTheLiteralDab) {
    // Each of the three low bits of mode drives one switch, so eight rounds cover every
    // combination.
    for (int mode = 0; mode < 8; ++mode) {
        const bool hiQuality = mode & 1, lock = mode & 2, additive = mode & 4;
        SCOPED_TRACE(::testing::Message()
                     << "hiQuality " << hiQuality << " lock " << lock << " additive " << additive);
        CanvasModel line = MakeCanvas(40, 30, kWhite);
        line.hiQualityBrush = hiQuality;
        SetBrushSize(line, 5);
        FillRandom(line.pixels, unsigned(mode));
        line.paintColor = {10, 200, 60, 140};
        line.useAdditiveColors = additive;
        line.alphaLerpVal = 0.3f;
        line.useLockArea = lock;
        if (lock) {
            line.lockMaskPixels.resize(line.BufferBytes());
            FillRandom(line.lockMaskPixels, 5);
            for (uint8_t& v : line.lockMaskPixels) v &= 1;
        }
        // Copied before anything is drawn, so both canvases start with the same random pixels,
        // lock mask and brush.
        CanvasModel dabs = line;
        // Both ends lie outside the 40 pixel width, which brings clipping at the left and right
        // edges into the comparison.
        DrawLine(line, -3, 3, 42, 29);
        WalkLine(dabs, -3, 3, 42, 29, [&](int x, int y) { DrawCircleLiteral(dabs, x, y); });
        EXPECT_EQ(line.pixels, dabs.pixels);
    }
}

TEST(EraseWithBackgroundColorLine, PaintsClearColorAndRestoresPaint) {
    CanvasModel m = MakeCanvas(6, 6, kBlue, 1);
    m.hiQualityBrush = true;
    m.paintColor = kBlack;
    m.clearColor = kRed;
    EraseWithBackgroundColorLine(m, {1, 1}, {2, 1});
    // A dab of this size covers its own point, the one at x - 1 and the one at y - 1. The dab at
    // (1, 1) gives (0, 1), (1, 1) and (1, 0); the dab at (2, 1) adds (2, 1) and (2, 0).
    EXPECT_EQ(PixelsOf(m, kRed), (Points{{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(m.paintColor, kBlack);
}

TEST(Lines, RefuseUnusableEndPointsOnceAndPaintNothing) {
    struct Case {
        const char* name;
        engine::Vector2 start, end;
    };
    // 3e9f is finite but does not fit an int, so the range has to be checked on the floats:
    // converting such a value to int is undefined.
    const Case cases[] = {
        {"NaN", {NAN, 1}, {2, 2}},
        {"infinite", {1, 1}, {INFINITY, 2}},
        {"far away", {1, 1}, {3e9f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = MakeCanvas(6, 6, kWhite, 1);
        const auto before = m.pixels;
        engine::LogCapture log;
        DrawLine(m, c.start, c.end);
        EraseWithImageLine(m, c.start, c.end);
        EXPECT_EQ(m.pixels, before);
        EXPECT_EQ(log.Messages(),
                  (std::vector<std::string>{
                      "DrawLine skipped: line end points are out of range",
                      "EraseWithImageLine skipped: line end points are out of range"}));
    }
    CanvasModel m = MakeCanvas(6, 6, kWhite, 1);
    engine::LogCapture log;
    // The int form needs the check too, since x1 - x0 in WalkLine would overflow with these ends.
    DrawLine(m, INT32_MIN, 0, INT32_MAX, 0);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"DrawLine skipped: line end points are out of range"});
}

TEST(Lines, WarnOncePerLineWhenTheCanvasIsMissing) {
    CanvasModel m;
    m.hiQualityBrush = true;
    engine::LogCapture log;
    // With hiQualityBrush this line has 51 points, so a check made per dab would log 51 messages
    // instead of one.
    DrawLine(m, {0, 0}, {50, 0});
    DrawLineWithPattern(m, {0, 0}, {50, 0});
    DrawLineWithBrush(m, {0, 0}, {50, 0});
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "DrawLine skipped: pixels do not match texWidth x texHeight",
                  "DrawLineWithPattern skipped: pixels do not match texWidth x texHeight",
                  "DrawLineWithBrush skipped: pixels do not match texWidth x texHeight"}));
}

}  // namespace
}  // namespace gravlin_Tintwell
