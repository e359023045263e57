/*
 * Checks CanvasScaleFactor against a table of modes, match settings and screen sizes, with the
 * default 1280 x 800 reference in each case.
 */
#include "engine/ui/CanvasScaling.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CanvasScaling, ScaleFactorForScreenSizes) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        float width, height;
        float expected;
    };
    const auto W = CanvasScaleMode::ScaleWithScreenSize;
    const auto M = ScreenMatchMode::MatchWidthOrHeight;
    // At 1280 x 1600 the ratios are 1 for the width and 2 for the height, so the match value
    // decides: 0 gives 1, 1 gives 2, and 7 is clamped to 1.
    const Case cases[] = {
        {"reference size", W, M, 0, 1280, 800, 1},
        {"double size", W, M, 0, 2560, 1600, 2},
        {"tall, follow width", W, M, 0, 1280, 1600, 1},
        {"tall, follow height", W, M, 1, 1280, 1600, 2},
        {"tall, half way is the geometric mean", W, M, 0.5f, 1280, 1600, 1.4142135f},
        {"match is clamped", W, M, 7, 1280, 1600, 2},
        {"expand takes the smaller ratio", W, ScreenMatchMode::Expand, 0, 640, 800, 0.5f},
        {"shrink takes the larger ratio", W, ScreenMatchMode::Shrink, 0, 640, 800, 1},
        {"empty screen", W, M, 0, 0, 0, 1},
        {"constant pixel size", CanvasScaleMode::ConstantPixelSize, M, 0, 640, 800, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaling scaling;
        scaling.mode = c.mode;
        // Set in every case but used only by the constant mode; no other case expects 1.5, so a
        // mix-up of modes would show.
        scaling.scaleFactor = 1.5f;
        scaling.screenMatchMode = c.match;
        scaling.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(CanvasScaleFactor(scaling, c.width, c.height), c.expected, 1e-5);
    }
}

}  // namespace
}  // namespace engine
