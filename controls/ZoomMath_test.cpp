/*
 * Checks the zoom arithmetic on plain numbers, without a scene. Most tests run a table of named
 * cases through one function, and the trace names the case that failed. Crossed limits, NaN and
 * infinity sit beside the ordinary values, since each has a fixed answer of its own.
 */
#include "controls/ZoomMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ZoomMath, ClampTestsTheLowerBoundFirstAndCentresCrossedBounds) {
    struct Case {
        const char* name;
        float value, lower, upper, expected;
    };
    const Case cases[] = {
        {"inside", 3, 0, 10, 3},
        {"below", -2, 0, 10, 0},
        {"above", 12, 0, 10, 10},
        {"on the lower bound", 0, 0, 10, 0},
        // The view is wider than the picture: it stays on the picture's middle.
        {"crossed, below both", -50, 4, -4, 0},
        {"crossed, between", 1, 4, -4, 0},
        {"crossed, above both", 50, 4, -4, 0},
        {"not a number", kNaN, 0, 10, 5},
        {"infinite", kInf, 0, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClampLowerFirst(c.value, c.lower, c.upper), c.expected);
    }
}

TEST(ZoomMath, ViewStaysInsideTheLimits) {
    // At aspect 1.6 a size of 5 just fills this 16 by 10 picture, so both ranges shrink to the
    // point 0. At aspect 2.4 the half width is 12, the x bounds cross at 4 and -4, and their
    // middle is 0 again.
    const ZoomLimits picture{-8, 8, -5, 5};
    struct Case {
        const char* name;
        engine::Vector3 position;
        float size, aspect;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"inside", {1, 1, -10}, 2.5f, 1.6f, {1, 1, -10}},
        {"past the right and top", {9, 9, -10}, 2.5f, 1.6f, {4, 2.5f, -10}},
        {"past the left and bottom", {-9, -9, -10}, 2.5f, 1.6f, {-4, -2.5f, -10}},
        {"whole picture", {3, -2, -10}, 5, 1.6f, {0, 0, -10}},
        {"window wider than the picture", {3, 1, -10}, 5, 2.4f, {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 p = ClampView(c.position, c.size, c.aspect, picture);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        // z is copied through, so it must match exactly, while x and y come out of arithmetic.
        EXPECT_EQ(p.z, c.expected.z);
    }
}

TEST(ZoomMath, LimitsAreTheBoundsEdges) {
    // Centre 2 and width 16 give -6 to 10; centre -1 and height 10 give -6 to 4.
    const engine::Bounds b{{2, -1, 0}, {16, 10, 0}};
    EXPECT_EQ(LimitsOf(b), (ZoomLimits{-6, 10, -6, 4}));
}

TEST(ZoomMath, PinchChangesTheSizeByTheFingerDistance) {
    struct Case {
        const char* name;
        float size, previous, current, minSize, maxSize, expected;
    };
    const Case cases[] = {
        {"40 pixels outward zooms in by 20", 50, 100, 140, 10, 100, 30},
        {"but never below the closest", 25, 100, 140, 10, 100, 10},
        {"inward zooms out", 50, 140, 100, 10, 100, 70},
        {"up to the whole picture", 90, 140, 100, 10, 100, 100},
        {"fingers on one point", 50, 0, 0, 10, 100, 50},
        {"fingers meet", 50, 40, 0, 10, 100, 70},
        {"not a number", 50, kNaN, 100, 10, 100, 50},
        {"infinite", 50, 100, kInf, 10, 100, 50},
        {"crossed size limits: the whole picture", 50, 100, 140, 120, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At speed 0.5, going from 100 to 140 pixels takes 20 off the size: 50 becomes 30, while
        // 25 would become 5 and is raised to 10.
        EXPECT_EQ(PinchedSize(c.size, c.previous, c.current, 0.5f, c.minSize, c.maxSize),
                  c.expected);
    }
    // Tested directly, because PinchedSize turns away a change that is not finite before it gets
    // to ClampSize.
    EXPECT_EQ(ClampSize(kNaN, 10, 100), 100);
}

}  // namespace
