#include "app/painting/SheetFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The 2048 x 1280 sheet's frame (x 360..1688, rows 140.8..1100.8 from the
// bottom) fitted to the band between the bars, worked out by hand.
TEST(FitSheet, FramesTheSheetBetweenTheBarsAtItsOwnAspect) {
    const struct {
        const char* name;
        engine::Rect band;
        engine::Vector2 sheet;
        engine::Rect expected;
    } cases[] = {
        // Scale 0.625: the sheet fills the window exactly.
        {"1280 x 800 reference", {0, 88, 1280, 600}, {2048, 1280}, {0, 0, 1280, 800}},
        // Scale 520/960: 1109.3 x 693.3, the frame's middle (row 0.485) on y 348.
        {"1280 x 720: the height decides", {0, 88, 1280, 520}, {2048, 1280}, {86, 12, 1109, 693}},
        // Scale 800/1328: the drawing spans the width, the paper round it is cut.
        {"800 x 1280 upright: the width decides",
         {0, 152, 800, 904},
         {2048, 1280},
         {-217, 230, 1234, 771}},
        {"no band", {0, 0, 0, 600}, {2048, 1280}, {}},
        {"no sheet", {0, 88, 1280, 600}, {0, 1280}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Rect r = FitSheet(c.band, c.sheet);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

// Controls floating over the band are cut off from the side they stand at,
// whichever cut leaves the more of it; the frame fits what is left, centred
// on the band's middle unless that would put it under a control.
TEST(FitSheet, KeepsTheFrameClearOfTheControlsBesideIt) {
    const engine::Rect band{0, 88, 1280, 600};
    const struct {
        const char* name;
        std::vector<engine::Rect> controls;
        engine::Rect clear, expected;
    } cases[] = {
        // A column at the left, 16..112: cut from the left (the top cut would
        // leave 1280 x 0). The 830 px frame (x 225..1055) is clear already.
        {"a column at the left", {{16, 236, 96, 304}}, {112, 88, 1168, 600}, {0, 0, 1280, 800}},
        // 16:9 columns both sides, 16..112 and 1072..1152: the frame stays put.
        {"columns both sides",
         {{16, 236, 96, 304}, {1072, 200, 80, 356}},
         {112, 88, 960, 600},
         {0, 0, 1280, 800}},
        // A wide column at the right from x 700: 700 wide is left, scale
        // 700 / 1328, the sheet 1079.5 x 674.7, rounded 1080 x 675; centred
        // at x 100 its frame (189.8..890.2 of it) would pass 700: it moves
        // as far left as it can, x -189.8. Rows: the frame's middle on the
        // band's (y 388 - 327.4 = 60.6).
        {"a wide column at the right",
         {{700, 100, 580, 500}},
         {0, 88, 700, 600},
         {-190, 61, 1080, 675}},
        // Rows: one under the top (y 560..656), one over the palette
        // (y 96..176): the band is cut from the top and the bottom, 384
        // high; scale 0.4, 819.2 x 512 rounded 819 x 512; centred x 230.5;
        // its frame rows (56.3..440.3) fill y 176..560 exactly: y 119.7.
        {"rows above and below",
         {{16, 560, 312, 96}, {222, 96, 356, 80}},
         {0, 176, 1280, 384},
         {231, 120, 819, 512}},
        {"a control off the band", {{0, 700, 100, 100}}, band, {0, 0, 1280, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Rect clear = ClearOf(band, c.controls);
        EXPECT_EQ(clear.x, c.clear.x);
        EXPECT_EQ(clear.y, c.clear.y);
        EXPECT_EQ(clear.width, c.clear.width);
        EXPECT_EQ(clear.height, c.clear.height);
        const engine::Rect r = FitSheet(band, clear, {2048, 1280});
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

}  // namespace
