#include "printing/PageLayout.h"

#include <gtest/gtest.h>

namespace printing {
namespace {

TEST(PageLayout, ThePictureFillsThePageInsideTheMarginByItsShape) {
    struct Case {
        const char* name;
        int width, height;
        Paper paper;
        double margin;
        PageLayout expected;
    };
    // Letter is 612 x 792; a margin of 36 leaves 540 x 720 (upright) or
    // 720 x 540 (landscape).
    const Case cases[] = {
        // 4:3 landscape: 720 wide limits, 540 high exactly.
        {"4:3 on letter", 1184, 888, kLetter, 36, {792, 612, 36, 36, 720, 540}},
        // 16:10 landscape: 720 wide, 450 high, centred in 612.
        {"16:10 on letter", 2048, 1280, kLetter, 36, {792, 612, 36, 81, 720, 450}},
        // Upright 1:2: 720 high limits, 360 wide, centred in 612.
        {"tall on letter", 100, 200, kLetter, 36, {612, 792, 126, 36, 360, 720}},
        // A square is not wider than tall: upright, 540 x 540.
        {"square", 50, 50, kLetter, 36, {612, 792, 36, 126, 540, 540}},
        // No margin: the whole width.
        {"no margin", 612, 306, kLetter, 0, {792, 612, 0, 108, 792, 396}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageLayout page = LayOutPicture(c.width, c.height, c.paper, c.margin);
        EXPECT_DOUBLE_EQ(page.pageWidth, c.expected.pageWidth);
        EXPECT_DOUBLE_EQ(page.pageHeight, c.expected.pageHeight);
        EXPECT_NEAR(page.x, c.expected.x, 1e-9);
        EXPECT_NEAR(page.y, c.expected.y, 1e-9);
        EXPECT_NEAR(page.width, c.expected.width, 1e-9);
        EXPECT_NEAR(page.height, c.expected.height, 1e-9);
    }
}

TEST(PageLayout, TheDefaultMarginIsTwelveMillimetres) {
    const PageLayout page = LayOutPicture(4, 3, kA4);
    EXPECT_TRUE(page.landscape());
    // 12 mm = 34.016 pt; A4 landscape is 841.89 x 595.28: the height limits.
    EXPECT_NEAR(page.y, 34.0157, 1e-3);
    EXPECT_NEAR(page.height, 595.2756 - 2 * 34.0157, 1e-3);
    EXPECT_NEAR(page.width, page.height * 4 / 3, 1e-9);
}

TEST(PageLayout, AnEmptyPictureTakesNoRoom) {
    const PageLayout page = LayOutPicture(0, 10, kA4);
    EXPECT_EQ(page.width, 0);
    EXPECT_EQ(page.height, 0);
    EXPECT_DOUBLE_EQ(page.pageWidth, kA4.width);
}

}  // namespace
}  // namespace printing
