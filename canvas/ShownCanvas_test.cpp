// The screen's copy of the canvas is composed tile by tile as the tools
// change the artwork; after every kind of change it must equal the whole
// canvas composed at once, and tiles nothing touched are left as they were.
#include "canvas/ShownCanvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "canvas/CanvasTesting_test.h"
#include "canvas/ClearImage.h"
#include "canvas/Composite.h"
#include "canvas/Eraser.h"
#include "canvas/FloodFill.h"
#include "canvas/Lines.h"
#include "canvas/PatternBrush.h"
#include "canvas/RoundBrush.h"
#include "canvas/StampBrush.h"
#include "canvas/Undo.h"

namespace gravlin_Tintwell {
namespace {

using testing::FillRandom;

// 200 x 150: partial tiles at the right and the top. The mask is clear paper
// with an opaque ring and soft edges round it, and a band of random bytes.
CanvasModel MaskedCanvas() {
    CanvasModel c = testing::MakeCanvas(200, 150, testing::kWhite, 6);
    c.maskPixels.assign(c.BufferBytes(), 0);
    for (int y = 0; y < c.texHeight; ++y) {
        for (int x = 0; x < c.texWidth; ++x) {
            // Squared distance from the centre (100, 75): radius 40 up to 44 is opaque, and the
            // two pixels on either side get alpha 128. Only alpha is written, so the ring's colour
            // stays 0, 0, 0.
            const int d2 = (x - 100) * (x - 100) + (y - 75) * (y - 75);
            uint8_t* m = &c.maskPixels[(size_t(y) * 200 + size_t(x)) * 4];
            if (d2 >= 40 * 40 && d2 < 44 * 44)
                m[3] = 255;
            else if (d2 >= 38 * 38 && d2 < 46 * 46)
                m[3] = 128;
        }
    }
    std::vector<uint8_t> band(size_t(200) * 10 * 4);
    FillRandom(band, 3);
    // The band fills rows 130 to 139. The ring ends below row 121, so neither overwrites the
    // other.
    std::copy(band.begin(), band.end(), c.maskPixels.begin() + size_t(200) * 130 * 4);
    c.clearPixels.assign(c.BufferBytes(), 0);
    FillRandom(c.clearPixels, 4);
    c.undoEnabled = true;
    c.useCustomBrushes = true;
    PixelBuffer stamp(9, 7);
    FillRandom(stamp.bytes, 5);
    ReadCurrentCustomBrush(c, {stamp});
    PixelBuffer pattern(8, 8);
    FillRandom(pattern.bytes, 6);
    c.useCustomPatterns = true;
    // The pattern dab refuses to paint without a loaded pattern, which would leave its step below
    // with nothing to test.
    ReadCurrentCustomPattern(c, {pattern}, "canvas");
    return c;
}

// The expected picture, made from the full buffers without looking at changedTiles, so a tile that
// was never recorded as changed cannot hide.
std::vector<uint8_t> ComposedAtOnce(const CanvasModel& c) {
    std::vector<uint8_t> out;
    CompositeMaskOverPaint(c.pixels, c.maskPixels, out);
    return out;
}

TEST(ShownCanvas, AfterEveryToolTheCopyIsTheWholeCanvasComposedAtOnce) {
    using Step = std::function<void(CanvasModel&)>;
    // The steps build on each other: all run in this order on one canvas, so undo and redo act on
    // what the earlier tools have left.
    const struct {
        const char* name;
        Step step;
    } steps[] = {
        {"a dab", [](CanvasModel& c) { DrawCircle(c, 30, 20); }},
        {"a see-through dab",
         [](CanvasModel& c) {
             // Blending is switched off again at the end for the later steps, but the paint colour
             // set here stays in use.
             c.useAdditiveColors = true;
             SetPaintColor(c, {0, 0, 200, 120});
             DrawCircle(c, 150, 40);
             c.useAdditiveColors = false;
         }},
        {"a line across tiles",
         [](CanvasModel& c) {
             // Runs from tile (0, 0) to tile (3, 2), so a single stroke has to record changes in
             // several tiles.
             DrawLine(c, {5, 5}, {195, 140});
         }},
        {"a fill", [](CanvasModel& c) { CallFloodFill(c, 100, 75); }},
        {"a stamp at the top edge", [](CanvasModel& c) { DrawCustomBrush(c, 199, 149); }},
        {"a pattern dab", [](CanvasModel& c) { DrawPatternCircle(c, 64, 64); }},
        {"the eraser", [](CanvasModel& c) { EraseWithImage(c, 120, 100); }},
        {"undo", [](CanvasModel& c) { DoUndo(c); }},
        {"redo", [](CanvasModel& c) { DoRedo(c); }},
        {"clearing", [](CanvasModel& c) { ClearImage(c, false, false); }},
    };
    CanvasModel c = MaskedCanvas();
    // The filler value makes any part that the first update fails to write stand out.
    std::vector<uint8_t> shown(c.BufferBytes(), 7);
    ASSERT_TRUE(UpdateShownCanvas(c, shown));  // a new canvas: all of it
    EXPECT_EQ(shown, ComposedAtOnce(c));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // The undo buffer is grabbed before the tool runs and the step is closed after it; the
        // update comes last, so it sees everything the step changed.
        GrabUndoBufferNow(c);
        s.step(c);
        FinishUndoStep(c);
        ASSERT_TRUE(UpdateShownCanvas(c, shown));
        // The copy is carried over from step to step and not rebuilt, so a tile missed once stays
        // stale and fails here.
        EXPECT_EQ(shown, ComposedAtOnce(c));
    }
}

TEST(ShownCanvas, OnlyTheTilesADabTouchesAreWritten) {
    CanvasModel c = MaskedCanvas();
    std::vector<uint8_t> shown(c.BufferBytes());
    // Uses up the changes of the new canvas, which counts as changed all over. Without this call
    // the later update would write every tile, not just the dab's.
    UpdateShownCanvas(c, shown);
    std::vector<uint8_t> poisoned = shown;
    std::fill(poisoned.begin(), poisoned.end(), uint8_t(9));
    // A dab of radius 6 at (30, 20) lies in tile (0, 0) alone.
    DrawCircle(c, 30, 20);
    UpdateShownCanvas(c, poisoned);
    const std::vector<uint8_t> composed = ComposedAtOnce(c);
    for (int y = 0; y < c.texHeight; ++y) {
        for (int x = 0; x < c.texWidth; ++x) {
            const size_t i = (size_t(y) * 200 + size_t(x)) * 4;
            const bool inTile = x < 64 && y < 64;
            // One channel is enough to tell a written tile from the filler 9. The dab spans about
            // x 24 to 36 and y 14 to 26, yet the whole 64 x 64 tile is expected to be refreshed.
            ASSERT_EQ(poisoned[i + 1], inTile ? composed[i + 1] : 9) << x << ", " << y;
        }
    }
    // Nothing changed since: nothing is written.
    std::fill(poisoned.begin(), poisoned.end(), uint8_t(9));
    UpdateShownCanvas(c, poisoned);
    EXPECT_EQ(poisoned, std::vector<uint8_t>(c.BufferBytes(), 9));
}

TEST(ShownCanvas, WithoutAMaskOfTheCanvasSizeTheCopyIsTheArtwork) {
    // No mask at all, and one of 16 bytes where the canvas has 70 * 70 * 4 = 19600. The second is
    // filled with 255, so laying it over the artwork would change the result.
    for (size_t maskBytes : {size_t(0), size_t(16)}) {
        SCOPED_TRACE(maskBytes);
        CanvasModel c = testing::MakeCanvas(70, 70);
        FillRandom(c.pixels, 8);
        c.maskPixels.assign(maskBytes, 255);
        std::vector<uint8_t> shown(c.BufferBytes());
        ASSERT_TRUE(UpdateShownCanvas(c, shown));
        EXPECT_EQ(shown, c.pixels);
    }
    CanvasModel c = testing::MakeCanvas(70, 70);
    std::vector<uint8_t> wrongSize(16, 1);
    EXPECT_FALSE(UpdateShownCanvas(c, wrongSize));
    // A refused call must leave the caller's buffer exactly as it was.
    EXPECT_EQ(wrongSize, std::vector<uint8_t>(16, 1));
}

}  // namespace
}  // namespace gravlin_Tintwell
