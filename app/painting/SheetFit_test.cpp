#include "app/painting/SheetFit.h"

#include <gtest/gtest.h>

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

}  // namespace
