#include "engine/ui/ShapeImages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const RgbaColor kRed{255, 0, 0, 255};
const RgbaColor kBlue{0, 0, 255, 255};

TEST(ShapeImages, TwoPixelCircleIsFourSoftPixels) {
    // Each pixel centre is sqrt(0.5) = 0.7071 from the centre, 0.2929 inside
    // the edge: coverage 0.5 + 0.2929 = 0.7929, alpha round(202.19) = 202.
    const UiBitmap circle = MakeCircle(2, kRed);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            SCOPED_TRACE(x * 10 + y);
            EXPECT_EQ(circle.At(x, y)[0], 255);
            EXPECT_EQ(circle.AlphaAt(x, y), 202);
        }
    }
}

TEST(ShapeImages, RoundedRectHasSoftCornersAndSolidSides) {
    const UiBitmap rect = MakeRoundedRect(40, 20, 8, kRed);
    EXPECT_EQ(rect.AlphaAt(0, 0), 0);  // cut off by the corner
    EXPECT_EQ(rect.AlphaAt(39, 19), 0);
    EXPECT_EQ(rect.AlphaAt(20, 0), 255);  // the side's centre pixel is fully inside
    EXPECT_EQ(rect.AlphaAt(0, 10), 255);
    EXPECT_EQ(rect.AlphaAt(20, 10), 255);
    // The corner arc: pixel (2, 2) has its centre 5.5 px from the arc centre
    // (8, 8) on each axis, 7.78 px away: 0.22 inside, alpha round(0.72 * 255).
    EXPECT_EQ(rect.AlphaAt(2, 2), 184);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(rect.AlphaAt(x, 3), rect.AlphaAt(39 - x, 16));
}

TEST(ShapeImages, BorderRunsInsideTheEdge) {
    const UiBitmap rect = MakeRoundedRect(20, 20, 0, kRed, 3, kBlue);
    // Pixel centres 0.5, 1.5 and 2.5 px inside are border; 3.5 px and in are fill,
    // 3.0 px would be half way.
    EXPECT_EQ(rect.At(10, 2)[2], 255);
    EXPECT_EQ(rect.At(10, 2)[0], 0);
    EXPECT_EQ(rect.At(10, 3)[0], 255);
    EXPECT_EQ(rect.At(10, 3)[2], 0);
    EXPECT_EQ(rect.AlphaAt(10, 0), 255);
}

TEST(ShapeImages, DegenerateSizesGiveEmptyImages) {
    EXPECT_TRUE(MakeRoundedRect(0, 10, 4, kRed).Empty());
    EXPECT_TRUE(MakeCircle(-3, kRed).Empty());
}

}  // namespace
}  // namespace engine
