/*
 * Pins down which pixels a round dab covers and how it colours them, then checks the run-based
 * walk against the literal one. Hand-written pixel lists fix the disc's shape for small sizes and
 * for size fields that disagree with each other. A broad sweep then compares both walks on random
 * content, in every combination of locking and blending. The remaining tests cover blending,
 * locking, extreme centres, unusable buffers and single points, where a refusal must log its
 * message and change no pixel.
 */
#include "canvas/RoundBrush.h"

#include <gtest/gtest.h>

#include <climits>

#include "canvas/CanvasTesting_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;
using Pixels = std::vector<std::pair<int, int>>;

TEST(DrawCircle, CoversTheDiscWithOneMorePixelLeftAndDown) {
    struct Case {
        const char* name;
        int size, x, y;
        Pixels expected;  // bottom row first
    };
    // Size 1 paints the centre, the pixel to its left and the one below, but none to the right or
    // above. That is why a centre at (12, 10), just outside a 12 x 10 canvas, paints nothing: its
    // left neighbour is still above the top row and its lower one still right of the last column.
    const Case cases[] = {
        {"size 1", 1, 5, 5, {{5, 4}, {4, 5}, {5, 5}}},
        {"size 2",
         2,
         5,
         5,
         {{5, 3}, {4, 4}, {5, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}},
        {"size 2 at the corner keeps the in-canvas quarter",
         2,
         0,
         0,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"size 1 past the top right edge", 1, 12, 10, {}},
        {"size 1 on the last pixel", 1, 11, 9, {{11, 8}, {10, 9}, {11, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = MakeCanvas(12, 10, kWhite, c.size);
        m.paintColor = kBlue;
        DrawCircle(m, c.x, c.y);
        EXPECT_EQ(PixelsOf(m, kBlue), c.expected);
    }
}

TEST(DrawCircle, ReadsTheDerivedFieldsAsTheyAre) {
    // brushSize written directly: the row layout and radius stay those of the
    // old derived fields, only the centring offset moves.
    CanvasModel m = MakeCanvas(12, 10, kWhite, 2);
    m.paintColor = kBlue;
    // The offsets now run from -1 to 2 instead of -2 to 1, while the squared radius stays 4. So
    // (7, 5), at offset (2, 0), comes in, and (3, 5), at offset (-2, 0), drops out.
    m.brushSize = 1;
    DrawCircle(m, 5, 5);
    EXPECT_EQ(PixelsOf(m, kBlue), (Pixels{{4, 4},
                                          {5, 4},
                                          {6, 4},
                                          {4, 5},
                                          {5, 5},
                                          {6, 5},
                                          {7, 5},
                                          {4, 6},
                                          {5, 6},
                                          {6, 6},
                                          {5, 7}}));

    // The model's defaults (size 24 but brushSizeX4 = 96) cover two rows only.
    CanvasModel d;
    d.texWidth = 60, d.texHeight = 40;
    d.pixels.assign(d.BufferBytes(), 255);
    d.paintColor = kBlue;
    DrawCircle(d, 30, 30);
    // The two rows are 24 and 23 below the centre. In the first only offset 0 fits the squared
    // radius 576; in the second 23 * 23 + 6 * 6 = 565 still fits and 7 * 7 would make 578, hence x
    // from 24 to 36.
    Pixels expected{{30, 6}};
    for (int x = 24; x <= 36; ++x) expected.emplace_back(x, 7);
    EXPECT_EQ(PixelsOf(d, kBlue), expected);

    // A count far beyond the square: rows go on upwards, the radius still ends them.
    CanvasModel r = MakeCanvas(12, 10, kWhite, 2);
    r.paintColor = kBlue;
    // The usual count of 16 gives four rows of four, ending at offset +1. Without that limit the
    // row at offset +2 is reached as well and adds (5, 7), which is exactly on the radius.
    r.brushSizeX4 = INT_MAX;
    DrawCircle(r, 5, 5);
    EXPECT_EQ(PixelsOf(r, kBlue), (Pixels{{5, 3},
                                          {4, 4},
                                          {5, 4},
                                          {6, 4},
                                          {3, 5},
                                          {4, 5},
                                          {5, 5},
                                          {6, 5},
                                          {4, 6},
                                          {5, 6},
                                          {6, 6},
                                          {5, 7}}));
}

TEST(DrawCircle, AdditiveBlendsEachChannelTowardsThePaint) {
    CanvasModel m = MakeCanvas(8, 8, kWhite, 1);
    // SetPaintColor is used here because blending needs alphaLerpVal to follow the colour;
    // assigning paintColor alone would leave it stale.
    SetPaintColor(m, kBlack);  // alphaLerpVal = 255 * 0.01 / 255
    m.useAdditiveColors = true;
    DrawCircle(m, 3, 3);
    // A hundredth of the way from 255 to 0 is 252.45, kept as 252: the blend drops the fraction.
    // Alpha is 255 on both sides and does not move.
    EXPECT_EQ(PixelAt(m, 3, 3), (Color32{252, 252, 252, 255}));
    EXPECT_EQ(PixelAt(m, 4, 3), kWhite);

    CanvasModel b = MakeCanvas(8, 8, {0, 0, 0, 0}, 1);
    SetPaintColor(b, kWhite);
    b.useAdditiveColors = true;
    DrawCircle(b, 3, 3);
    // 0 moves by 2.55 towards 255 and becomes 2, in alpha as in the colours.
    EXPECT_EQ(PixelAt(b, 3, 3), (Color32{2, 2, 2, 2}));

    CanvasModel z = MakeCanvas(8, 8, kWhite, 1);
    // Paint with alpha 0 gives a blend factor of 0, so the dab must leave every byte alone.
    SetPaintColor(z, {0, 0, 0, 0});
    z.useAdditiveColors = true;
    const auto before = z.pixels;
    DrawCircle(z, 3, 3);
    EXPECT_EQ(z.pixels, before);
}

TEST(DrawCircle, LeavesLockedPixelsAlone) {
    CanvasModel m = MakeCanvas(8, 8, kWhite, 1);
    m.paintColor = kBlue;
    m.useLockArea = true;
    m.lockMaskPixels.assign(m.BufferBytes(), 0);
    m.lockMaskPixels[(3 * 8 + 3) * 4] = 1;  // only (3, 3) paintable
    m.lockMaskPixels[(2 * 8 + 3) * 4] = 2;  // not 1: locked
    DrawCircle(m, 3, 3);
    EXPECT_EQ(PixelsOf(m, kBlue), (Pixels{{3, 3}}));
}

// The run-based dab against the offset-by-offset reference, on canvases with
// varied content, at and beyond every edge, in every paint mode.
TEST(DrawCircle, RunsMatchTheLiteralOffsetWalk) {
    const int w = 53, h = 41;
    struct Fields {
        const char* name;
        int size, x1, squared, x4;
    };
    std::vector<Fields> fields;
    // The derived fields as a real size sets them: twice the size, its square, and four times its
    // square. The entries after this loop break those relations on purpose; the short count, for
    // instance, stops at 37 of 100 offsets, seven into the fourth row.
    for (int s = 1; s <= 40; ++s) fields.push_back({"consistent", s, 2 * s, s * s, 4 * s * s});
    fields.push_back({"size written directly", 9, 8, 16, 64});
    fields.push_back({"short count", 5, 10, 25, 37});
    fields.push_back({"row length zero", 3, 0, 9, 7});
    fields.push_back({"negative row length", 3, -4, 9, 20});
    fields.push_back({"negative size", -4, 8, 16, 64});
    fields.push_back({"all zero", 0, 0, 0, 0});
    // Corners, the middle, and centres beyond each of the four edges. With 46 field sets and 4
    // modes this makes 1656 comparisons.
    const std::pair<int, int> positions[] = {{0, 0},   {w - 1, h - 1}, {26, 20},
                                             {-5, 10}, {w + 3, 5},     {20, -7},
                                             {10, h},  {0, h - 1},     {w - 1, 0}};
    int caseIndex = 0;
    for (const Fields& f : fields) {
        for (auto [x, y] : positions) {
            // Bit 0 switches the lock on and bit 1 the blending, so the four modes are plain,
            // locked, blended and both.
            for (int mode = 0; mode < 4; ++mode) {
                const bool lock = mode & 1, additive = mode & 2;
                SCOPED_TRACE(::testing::Message()
                             << f.name << " size " << f.size << " at " << x << "," << y << " lock "
                             << lock << " additive " << additive);
                CanvasModel a = MakeCanvas(w, h);
                FillRandom(a.pixels, unsigned(caseIndex++));
                a.brushSize = f.size, a.brushSizeX1 = f.x1, a.brushSizeXbrushSize = f.squared,
                a.brushSizeX4 = f.x4;
                a.useLockArea = lock;
                a.useAdditiveColors = additive;
                a.paintColor = {200, 30, 90, 128};
                a.alphaLerpVal = 0.37f;
                if (lock) {
                    a.lockMaskPixels.resize(a.BufferBytes());
                    FillRandom(a.lockMaskPixels, 99);
                    // Reduces the mask to 0 and 1. Left as random bytes, hardly any value would be
                    // exactly 1 and nearly everything would be locked.
                    for (uint8_t& v : a.lockMaskPixels) v &= 1;
                }
                // Both walks need the same starting bytes, so the copy is taken before either has
                // painted.
                CanvasModel b = a;
                DrawCircle(a, x, y);
                DrawCircleLiteral(b, x, y);
                ASSERT_EQ(a.pixels, b.pixels);
            }
        }
    }
}

TEST(DrawCircle, FarAwayCentresPaintNothing) {
    // At these centres, adding an offset of a size 40 brush can leave the range of int; a sum that
    // wrapped round could land back on the canvas.
    const std::pair<int, int> centres[] = {
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, 5}, {5, INT_MIN}};
    for (auto [x, y] : centres) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        CanvasModel m = MakeCanvas(8, 8, kWhite, 40);
        const auto before = m.pixels;
        DrawCircle(m, x, y);
        EXPECT_EQ(m.pixels, before);
    }
}

TEST(DrawCircle, RefusesBuffersThatDoNotFitTheCanvas) {
    struct Case {
        const char* name;
        void (*spoil)(CanvasModel&);
        const char* message;
    };
    // Each case breaks one agreement between buffers and size. The zero-size canvas is refused
    // although its empty buffer has just the 0 bytes the size asks for.
    const Case cases[] = {
        {"nothing allocated", [](CanvasModel& m) { m.pixels.clear(); },
         "DrawCircle skipped: pixels do not match texWidth x texHeight"},
        {"canvas resized without new buffers", [](CanvasModel& m) { m.texWidth = 20; },
         "DrawCircle skipped: pixels do not match texWidth x texHeight"},
        {"zero size", [](CanvasModel& m) { m.texWidth = 0, m.texHeight = 0, m.pixels.clear(); },
         "DrawCircle skipped: pixels do not match texWidth x texHeight"},
        {"lock area without a lock mask", [](CanvasModel& m) { m.useLockArea = true; },
         "DrawCircle skipped: lockMaskPixels do not match texWidth x texHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = MakeCanvas(8, 8, kWhite, 3);
        c.spoil(m);
        // Taken after the spoiling, since that may itself empty the buffer.
        const auto before = m.pixels;
        engine::LogCapture log;
        DrawCircle(m, 4, 4);
        EXPECT_EQ(m.pixels, before);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{c.message});
    }
}

TEST(DrawPoint, WritesPaintByCoordinatesOrByteIndex) {
    CanvasModel m = MakeCanvas(4, 3, kWhite);
    m.paintColor = kBlue;
    m.useLockArea = true;  // not consulted by points
    DrawPoint(m, 1, 2);
    DrawPoint(m, 5, 0);  // past the row end: lands on (1, 1)
    // The two-argument form takes a byte index, not a pixel number: 12 is the fourth pixel of row
    // 0.
    DrawPoint(m, (0 * 4 + 3) * 4);
    EXPECT_EQ(PixelsOf(m, kBlue), (Pixels{{3, 0}, {1, 1}, {1, 2}}));
}

// The buffer is 4 * 3 * 4 = 48 bytes. (0, 3) gives index 48, just past the end, and 46 is inside
// but leaves only two of the four bytes a pixel needs.
TEST(DrawPoint, IgnoresIndicesOutsideTheBuffer) {
    CanvasModel m = MakeCanvas(4, 3, kWhite);
    m.paintColor = kBlue;
    const auto before = m.pixels;
    engine::LogCapture log;
    DrawPoint(m, 0, 3);
    DrawPoint(m, -1, 0);
    DrawPoint(m, 46);  // the last pixel starts at 44
    DrawPoint(m, -4);
    EXPECT_EQ(m.pixels, before);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"DrawPoint skipped: byte index 48 is outside pixels",
                                        "DrawPoint skipped: byte index -4 is outside pixels",
                                        "DrawPoint skipped: byte index 46 is outside pixels",
                                        "DrawPoint skipped: byte index -4 is outside pixels"}));
}

}  // namespace
}  // namespace gravlin_Tintwell
