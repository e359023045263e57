/*
 * Builds lock areas on small canvases written as rows, top row first, and reads the lock mask back
 * as '1' and '.'. The first tests call a builder directly and look at which pixels join the
 * region. The AreaMeasurement tests share a canvas whose mask decides the region while its artwork
 * decides how much of it is filled. The last test goes through CreateAreaLockMask to see that the
 * switches lead to the right builder.
 */
#include "canvas/LockArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/CanvasPainting.h"

namespace gravlin_Tintwell {
namespace {

using namespace gravlin_Tintwell::testing;
using Rows = std::vector<std::string>;

const Palette kPalette = {
    {'w', kWhite}, {'k', kBlack}, {'r', kRed}, {'.', kClear}, {'y', {255, 255, 0, 255}}};

const Rows kOutlined = {"wwkww",  //
                        "wwkww",  //
                        "kkkww"};

TEST(LockArea, TheAreaAroundTheSeedAndNotTheOutline) {
    CanvasModel c = CanvasFromRows(kOutlined, kPalette);
    // The right-hand pixels are white like the seed but lie behind the black outline, so they stay
    // unlocked.
    LockAreaFill(c, 0, 2);
    EXPECT_EQ(LockRows(c), (Rows{"11...", "11...", "....."}));
    EXPECT_EQ(RowsOf(c.pixels, c.texWidth, c.texHeight, kPalette), kOutlined) << "paints nothing";
}

TEST(LockArea, BlackPaintLetsTheOutlineJoinTheArea) {
    CanvasModel c = CanvasFromRows(kOutlined, kPalette);
    // The outline now equals the paint and is accepted, and through it the fill reaches the white
    // pixels on the other side.
    c.paintColor = kBlack;
    LockAreaFill(c, 0, 2);
    EXPECT_EQ(LockRows(c), (Rows{"11111", "11111", "11111"}));
}

TEST(LockArea, EachChannelMayMatchTheSeedOrThePaint) {
    // Yellow (255, 255, 0) against a white seed and red paint: red and green
    // equal the seed, blue equals the paint.
    CanvasModel c = CanvasFromRows({"wyk"}, kPalette);
    // The black pixel stays out: its red is 0, while seed and paint both have 255.
    LockAreaFill(c, 0, 0);
    EXPECT_EQ(LockRows(c), (Rows{"11."}));
}

TEST(LockArea, AnOpaqueBlackSeedKeepsThePreviousLockMask) {
    CanvasModel c = CanvasFromRows(kOutlined, kPalette);
    c.canDrawOnBlack = false;
    LockAreaFill(c, 4, 0);
    const Rows before = {"...11", "...11", "...11"};
    ASSERT_EQ(LockRows(c), before);
    // (2, 1) is on the outline. The mask survives the refusal, but initialX and initialY still
    // move to the new point.
    CreateAreaLockMask(c, 2, 1);
    EXPECT_EQ(LockRows(c), before);
    EXPECT_EQ(c.initialX, 2);
    EXPECT_EQ(c.initialY, 1);
    // Puts the outline into the mask layer too, so that the measuring builder meets an opaque
    // black seed at the same pixel.
    SetMaskRows(c, kOutlined, kPalette);
    EXPECT_FALSE(LockAreaFillWithThresholdMaskOnlyGetArea(c, 2, 1, true)) << "no event";
    EXPECT_EQ(LockRows(c), before);
}

// The mask layer decides the area; the artwork decides what counts as filled.
class AreaMeasurement : public ::testing::Test {
protected:
    AreaMeasurement() {
        canvas = CanvasFromRows({"rrwwk", "rrwwk"}, kPalette);
        // The region is the 4 x 2 transparent block. Its left half is red in the artwork, which
        // gives 4 of 8 pixels.
        SetMaskRows(canvas, {"....k", "....k"}, kPalette);
    }
    CanvasModel canvas;
};

TEST_F(AreaMeasurement, AHalfPaintedAreaReportsFifty) {
    const auto area = LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 1, 0, true);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->fullArea, 8);
    EXPECT_EQ(area->filledArea, 4);
    EXPECT_EQ(area->percentageFilled, 50.0f);
    EXPECT_EQ(LockRows(canvas), (Rows{"1111.", "1111."}));
}

TEST_F(AreaMeasurement, OnlyRedGreenAndBlueCount) {
    // The red artwork pixels are opaque, so with alpha compared none of them would match this
    // paint.
    canvas.paintColor = {255, 0, 0, 7};
    const auto area = LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 0, 0, true);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->filledArea, 4);
}

TEST_F(AreaMeasurement, ASeedPastTheEdgeMovesOntoTheLastColumnAndRow) {
    SetMaskRows(canvas, {"...kk", "...k."}, kPalette);
    // 10 becomes 4 and 7 becomes 1, and the result reports the moved seed.
    const auto area = LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 5 + 5, 7, true);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->x, 4);
    EXPECT_EQ(area->y, 1);
    // (4, 1) is opaque black in the mask: with canDrawOnBlack its region is the
    // three black pixels, none of them red in the artwork.
    EXPECT_EQ(area->fullArea, 3);
    EXPECT_EQ(area->filledArea, 0);
    EXPECT_EQ(area->percentageFilled, 0.0f);
}

TEST_F(AreaMeasurement, AOnePixelAreaIsNotANumber) {
    // The transparent pixel (3, 0) has black on three sides and the canvas edge below, so no run
    // is counted and the percentage would be 0 / 0.
    SetMaskRows(canvas, {"kkkkk", "kkk.k"}, kPalette);
    const auto area = LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 3, 0, true);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->fullArea, 0);
    EXPECT_EQ(area->filledArea, 0);
    EXPECT_TRUE(std::isnan(area->percentageFilled));
    EXPECT_EQ(LockRows(canvas), (Rows{".....", "....."}));
}

TEST_F(AreaMeasurement, WithoutGetAreaItOnlyBuildsTheLockMask) {
    EXPECT_FALSE(LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 0, 0, false));
    EXPECT_EQ(LockRows(canvas), (Rows{"1111.", "1111."}));
}

TEST_F(AreaMeasurement, ANegativeSeedDoesNothing) {
    // Starts from a zeroed mask so that any mark would show. Clamping -1 to 0 would lock the whole
    // 8-pixel block.
    canvas.lockMaskPixels.assign(canvas.BufferBytes(), 0);
    EXPECT_FALSE(LockAreaFillWithThresholdMaskOnlyGetArea(canvas, -1, 0, true));
    EXPECT_FALSE(LockAreaFillWithThresholdMaskOnlyGetArea(canvas, 0, -1, true));
    EXPECT_EQ(LockRows(canvas), (Rows{".....", "....."}));
}

TEST(LockArea, CreateAreaLockMaskPicksTheBuilderFromTheSwitches) {
    // Artwork: white left half, black right half. Mask: transparent left two
    // columns, black alpha 100 in the middle, opaque black right.
    const Rows artwork = {"wwwkk"};
    struct Case {
        const char* name;
        bool threshold, maskOnly, getAreaSize;
        Rows lock;
    };
    // The second case has getAreaSize on without a threshold, where it has no effect: the exact
    // mask builder still runs.
    const Case cases[] = {
        {"artwork, exact", false, false, false, {"111.."}},
        {"mask, exact", false, true, true, {"11..."}},
        {"artwork, threshold", true, false, false, {"111.."}},
        {"mask, threshold", true, true, false, {"111.."}},
        {"mask, threshold, measuring", true, true, true, {"111.."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasModel c = CanvasFromRows(artwork, kPalette);
        // The five alphas are 0, 0, 100, 255 and 255. The exact builder stops at 100, while a
        // threshold of 100 just lets it in and keeps 255 out.
        c.maskPixels = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 255, 0, 0, 0, 255};
        c.useThreshold = k.threshold;
        c.useMaskLayerOnly = k.maskOnly;
        c.getAreaSize = k.getAreaSize;
        c.paintThreshold = 100;
        CreateAreaLockMask(c, 0, 0);
        EXPECT_EQ(LockRows(c), k.lock);
    }
}

}  // namespace
}  // namespace gravlin_Tintwell
