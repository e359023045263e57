#include "engine/ui/ScrollMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScrollMath, ContentScrollsOnlyAsFarAsItOverhangs) {
    EXPECT_EQ(MaxScrollOffset(600, 1000), 400);
    EXPECT_EQ(MaxScrollOffset(600, 300), 0);
}

TEST(ScrollMath, DragFollowsTheFingerInsideTheEnds) {
    ScrollAxis axis;
    DragScroll(axis, 50, 0.1f, 400);  // a whole smoothing window: speed 500
    EXPECT_EQ(axis.offset, 50);
    EXPECT_FLOAT_EQ(axis.velocity, 500);
    DragScroll(axis, -80, 0.05f, 400);  // stops at 0: moved -50 in 0.05 s = -1000/s
    EXPECT_EQ(axis.offset, 0);
    EXPECT_FLOAT_EQ(axis.velocity, -250);  // half way from 500 to -1000
}

TEST(ScrollMath, FlingSlowsDownAndStopsAtTheEnds) {
    ScrollAxis gliding{100, 200};
    StepFling(gliding, 1, 400);  // speed 200 * 0.135 = 27, moves 27
    EXPECT_FLOAT_EQ(gliding.velocity, 27);
    EXPECT_FLOAT_EQ(gliding.offset, 127);

    ScrollAxis atEnd{390, 1000};
    StepFling(atEnd, 0.5f, 400);
    EXPECT_EQ(atEnd.offset, 400);
    EXPECT_EQ(atEnd.velocity, 0);

    ScrollAxis slow{100, 5};
    StepFling(slow, 1, 400);  // 0.675 per second is below the stop speed
    EXPECT_EQ(slow.offset, 100);
    EXPECT_EQ(slow.velocity, 0);
}

}  // namespace
}  // namespace engine
