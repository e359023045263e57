/*
 * Checks loading a stamp and drawing it onto small canvases, comparing exact pixels, model fields
 * and log messages. Most drawing tests follow one path: a model is made, ReadCurrentCustomBrush
 * copies a stamp into it, DrawCustomBrush writes to the pixels, and Painted or PixelAt reads the
 * result back. Loading comes after the canvas has its size, because the placement limits are
 * differences between the canvas and stamp sizes. The last test runs the faster walk and the
 * pixel-by-pixel walk on equal models and expects equal bytes.
 */
#include "canvas/StampBrush.h"

#include <gtest/gtest.h>

#include "canvas/CanvasTesting_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;

// Stamp pixel (x, y) is (10 + x, 20 + y, 0, 255).
PixelBuffer CoordinateStamp(int w, int h) {
    // The colour tells where in the stamp a pixel came from, so a painted canvas shows which stamp
    // pixel landed where. Alpha 255 matters too: a stamp pixel with alpha 0 is skipped by the
    // drawing code.
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Set(x, y, {uint8_t(10 + x), uint8_t(20 + y), 0, 255});
    return p;
}
// The colour CoordinateStamp gives pixel (x, y), for use in expectations: S(2, 1) is (12, 21, 0,
// 255).
Color32 S(int x, int y) {
    return {uint8_t(10 + x), uint8_t(20 + y), 0, 255};
}

// The list holds a single stamp, so this relies on a fresh model having selectedBrush 0; another
// index would be refused and leave no stamp loaded.
CanvasModel CanvasWithStamp(int w, int h, const PixelBuffer& stamp) {
    CanvasModel m = MakeCanvas(w, h);
    ReadCurrentCustomBrush(m, {stamp});
    return m;
}

// Every pixel that is not white, bottom row first.
std::vector<std::pair<std::pair<int, int>, Color32>> Painted(const CanvasModel& m) {
    // The order matters as much as the content, since the result is compared with literal lists:
    // row by row upwards, left to right within a row. A stamp pixel that is itself white would not
    // show up here.
    std::vector<std::pair<std::pair<int, int>, Color32>> out;
    for (int y = 0; y < m.texHeight; ++y)
        for (int x = 0; x < m.texWidth; ++x)
            if (!(PixelAt(m, x, y) == kWhite)) out.push_back({{x, y}, PixelAt(m, x, y)});
    return out;
}

// The half width is cut to a whole number, int(5 * 0.5) = 2. The limits are 8 - 5 = 3 columns and
// 6 - 3 = 3 rows. The 1 x 1 stamp at index 0 would give other sizes if selectedBrush were ignored.
TEST(ReadCurrentCustomBrush, LoadsTheStampAndItsPlacementLimits) {
    CanvasModel m = MakeCanvas(8, 6);
    m.selectedBrush = 1;
    const PixelBuffer stamp = CoordinateStamp(5, 3);
    ReadCurrentCustomBrush(m, {CoordinateStamp(1, 1), stamp});
    EXPECT_EQ(m.customBrushWidth, 5);
    EXPECT_EQ(m.customBrushHeight, 3);
    EXPECT_EQ(m.customBrushWidthHalf, 2);
    EXPECT_EQ(m.texWidthMinusCustomBrushWidth, 3);
    EXPECT_EQ(m.texHeightMinusCustomBrushHeight, 3);
    EXPECT_EQ(m.customBrushBytes, stamp.bytes);
}

// A refused load returns before it assigns a field, so the 1 x 1 stamp loaded beforehand must
// survive with its bytes.
TEST(ReadCurrentCustomBrush, KeepsTheLoadedStampWhenTheChoiceIsInvalid) {
    struct Case {
        const char* name;
        std::vector<PixelBuffer> stamps;
        int selected;
        const char* message;
    };
    const Case cases[] = {
        {"no stamps", {}, 0, "ReadCurrentCustomBrush skipped: selectedBrush 0 is out of range"},
        {"past the end",
         {CoordinateStamp(2, 2)},
         3,
         "ReadCurrentCustomBrush skipped: selectedBrush 3 is out of range"},
        {"empty image",
         {PixelBuffer()},
         0,
         "ReadCurrentCustomBrush skipped: the stamp image is empty or malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = CanvasWithStamp(8, 6, CoordinateStamp(1, 1));
        // Set after the helper has loaded its stamp, which needs index 0; the log capture starts
        // later still, so it holds just the message of the refused load.
        m.selectedBrush = c.selected;
        engine::LogCapture log;
        ReadCurrentCustomBrush(m, c.stamps);
        EXPECT_EQ(m.customBrushWidth, 1);
        EXPECT_EQ(m.customBrushBytes, CoordinateStamp(1, 1).bytes);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.message});
    }
}

// The half width 1 serves both axes, so (4, 3) starts at (3, 2). Row 1 restarts at the same canvas
// row, one column on, and overwrites most of row 0. At the top right its run crosses the right
// edge: columns 6 and 7 of row 4, then column 0 of row 5.
TEST(DrawCustomBrush, PlacesRowsByTheStartRulesWithLaterRowsShifted) {
    PixelBuffer stamp = CoordinateStamp(3, 2);
    stamp.Set(1, 0, {1, 2, 3, 0});  // transparent: never written
    using Painting = std::vector<std::pair<std::pair<int, int>, Color32>>;
    struct Case {
        const char* name;
        int px, py;
        Painting expected;
    };
    const Case cases[] = {
        // start (3, 2); row 1 restarts on row 2 at column 4
        {"inside",
         4,
         3,
         {{{3, 2}, S(0, 0)}, {{4, 2}, S(0, 1)}, {{5, 2}, S(1, 1)}, {{6, 2}, S(2, 1)}}},
        // column 0, and row 1 rather than 0
        {"bottom left corner",
         0,
         0,
         {{{0, 1}, S(0, 0)}, {{1, 1}, S(0, 1)}, {{2, 1}, S(1, 1)}, {{3, 1}, S(2, 1)}}},
        // start column texWidth - 3 = 5, start row texHeight - 2 = 4
        {"top right corner",
         7,
         5,
         {{{5, 4}, S(0, 0)}, {{6, 4}, S(0, 1)}, {{7, 4}, S(1, 1)}, {{0, 5}, S(2, 1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = CanvasWithStamp(8, 6, stamp);
        DrawCustomBrush(m, c.px, c.py);
        EXPECT_EQ(Painted(m), c.expected);
    }
}

// On a white canvas with red paint, a factor of 0.5 takes 255 to 127 and 0.25 takes it to 191.
// Only the additive mode with stamp alpha stores a new brushAlphaLerpVal; the tinted case has the
// same alpha flag set, yet its factor must stay as it was.
TEST(DrawCustomBrush, WritesByTheColourAndBlendFlags) {
    const Color32 source{0, 0, 255, 50};
    struct Case {
        const char* name;
        bool additive, override, customAlpha, locked;
        float lerp;
        Color32 expected;
        float lerpAfter;
    };
    const Case cases[] = {
        {"copy", false, false, true, false, 0.1f, source, 0.1f},
        {"tinted towards paint, stamp alpha",
         false,
         true,
         true,
         false,
         0.5f,
         {255, 127, 127, 50},
         0.5f},
        // brushAlphaLerpVal = 1.0 * 50 * 0.01 = 0.5
        {"additive with stamp alpha", true, false, true, false, 0.1f, {127, 127, 255, 255}, 0.5f},
        {"additive tinted, fixed factor",
         true,
         true,
         false,
         false,
         0.25f,
         {255, 191, 191, 255},
         0.25f},
        {"locked pixel", false, false, true, true, 0.1f, kWhite, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelBuffer stamp(1, 1);
        stamp.Set(0, 0, source);
        CanvasModel m = CanvasWithStamp(5, 5, stamp);
        m.paintColor = kRed;
        m.brushAlphaStrength = 1.0f;
        m.useAdditiveColors = c.additive;
        m.overrideCustomBrushColor = c.override;
        m.useCustomBrushAlpha = c.customAlpha;
        m.brushAlphaLerpVal = c.lerp;
        m.useLockArea = true;
        // The lock test is on in each case, so the unlocked ones also prove that a mask value of 1
        // lets paint through, while 0 keeps the pixel white.
        m.lockMaskPixels.assign(m.BufferBytes(), c.locked ? 0 : 1);
        DrawCustomBrush(m, 2, 2);
        EXPECT_EQ(PixelAt(m, 2, 2), c.expected);
        EXPECT_FLOAT_EQ(m.brushAlphaLerpVal, c.lerpAfter);
        // Counting the painted pixels shows that the 1 x 1 stamp touched nothing besides (2, 2).
        EXPECT_EQ(Painted(m).size(), c.expected == kWhite ? 0u : 1u);
    }
}

// The start is column 2, row 1, since the lower row limit is tested before the upper one. Stamp
// row 2 then begins at pixel index 2 * 4 + 3 = 11, the last of 12, so S(1, 2) would go to index 12
// and is dropped. The rest of the stamp is still drawn, with one warning.
TEST(DrawCustomBrush, DropsTheOnePixelThatWouldPassTheBufferEnd) {
    // A full-height stamp at the right edge: its last row would end one pixel
    // past the buffer.
    CanvasModel m = CanvasWithStamp(4, 3, CoordinateStamp(2, 3));
    engine::LogCapture log;
    DrawCustomBrush(m, 3, 0);
    using Painting = std::vector<std::pair<std::pair<int, int>, Color32>>;
    EXPECT_EQ(
        Painted(m),
        (Painting{{{2, 1}, S(0, 0)}, {{3, 1}, S(0, 1)}, {{0, 2}, S(1, 1)}, {{3, 2}, S(0, 2)}}));
    EXPECT_EQ(
        log.Messages(),
        std::vector<std::string>{"DrawCustomBrush skipped: part of the stamp fell outside pixels"});
}

// Loading accepts a stamp of a size the canvas cannot hold; the refusal comes at drawing time. The
// buffers are checked before the stamp, so a cleared pixel buffer is reported as such even with a
// good stamp loaded.
TEST(DrawCustomBrush, RefusesStampsThatCannotFit) {
    struct Case {
        const char* name;
        void (*spoil)(CanvasModel&);
        const char* message;
    };
    const Case cases[] = {
        {"wider than the canvas",
         [](CanvasModel& m) { ReadCurrentCustomBrush(m, {CoordinateStamp(9, 2)}); },
         "DrawCustomBrush skipped: the stamp is larger than the canvas"},
        {"taller than the canvas",
         [](CanvasModel& m) { ReadCurrentCustomBrush(m, {CoordinateStamp(2, 7)}); },
         "DrawCustomBrush skipped: the stamp is larger than the canvas"},
        {"nothing loaded", [](CanvasModel&) {}, "DrawCustomBrush skipped: no stamp loaded"},
        {"size fields without bytes",
         [](CanvasModel& m) { m.customBrushWidth = m.customBrushHeight = 2; },
         "DrawCustomBrush skipped: no stamp loaded"},
        {"canvas not allocated",
         [](CanvasModel& m) {
             ReadCurrentCustomBrush(m, {CoordinateStamp(2, 2)});
             m.pixels.clear();
         },
         "DrawCustomBrush skipped: pixels do not match texWidth x texHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel m = MakeCanvas(8, 6);
        c.spoil(m);
        // Taken after the case has spoiled the model, so the comparison also holds for the case
        // that empties the pixels.
        const auto before = m.pixels;
        engine::LogCapture log;
        DrawCustomBrush(m, 4, 3);
        EXPECT_EQ(m.pixels, before);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.message});
    }
}

TEST(DrawCustomBrush, GivesTheSameBytesAsThePixelByPixelWalk) {
    struct Case {
        const char* name;
        int x, y;
        bool additive, override, lock, brushAlpha;
    };
    const Case cases[] = {
        {"copy, inside", 12, 12, false, false, false, false},
        {"tint, at the corner", 0, 0, false, true, false, false},
        {"tint, past the top-right", 39, 31, false, true, false, false},
        {"blend with the stamp's alpha", 15, 10, true, false, false, true},
        {"blend tinted, fixed factor", 15, 10, true, true, false, false},
        {"copy, locked", 20, 16, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasModel fast = MakeCanvas(40, 32, kWhite, 1);
        FillRandom(fast.pixels, 3);
        PixelBuffer stamp(9, 7);
        FillRandom(stamp.bytes, 5);
        // Starting at byte 3 and stepping 20 bytes clears the alpha of every fifth pixel, so both
        // walks have to skip holes.
        for (size_t i = 3; i < stamp.bytes.size(); i += 20) stamp.bytes[i] = 0;  // holes
        ReadCurrentCustomBrush(fast, {stamp});
        fast.useAdditiveColors = c.additive;
        fast.overrideCustomBrushColor = c.override;
        fast.useCustomBrushAlpha = c.brushAlpha;
        fast.brushAlphaStrength = 0.5f;
        fast.brushAlphaLerpVal = 0.3f;
        fast.paintColor = {10, 200, 30, 180};
        if (c.lock) {
            fast.useLockArea = true;
            fast.lockMaskPixels.assign(fast.BufferBytes(), 1);
            // A step of 28 bytes locks every seventh pixel through its first byte, the one the
            // stamp code reads.
            for (size_t i = 0; i < fast.lockMaskPixels.size(); i += 28) fast.lockMaskPixels[i] = 0;
        }
        // Copied after the whole setup and before the first draw, so both walks start from the
        // same bytes, stamp and flags.
        CanvasModel literal = fast;
        DrawCustomBrush(fast, c.x, c.y);
        DrawCustomBrushLiteral(literal, c.x, c.y);
        EXPECT_EQ(fast.pixels, literal.pixels);
        // The blending mode leaves the factor of the last pixel it wrote in the model, so the two
        // walks must agree on that as well.
        EXPECT_EQ(fast.brushAlphaLerpVal, literal.brushAlphaLerpVal);
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
