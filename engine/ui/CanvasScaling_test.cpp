/*
 * Checks the scale factor calculation with two tables of screen sizes. The first goes through the
 * scale and match modes against the default 1280 x 800 reference, the second through landscape and
 * portrait screens with and without a portrait reference. Each row builds a fresh CanvasScaling,
 * so no setting carries over from the row before.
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
        // Set for every row although only the constant pixel size row expects it; a screen-scaled
        // row that picked it up would miss its expected value.
        scaling.scaleFactor = 1.5f;
        scaling.screenMatchMode = c.match;
        scaling.matchWidthOrHeight = c.matchWidthOrHeight;
        // The blended factor passes through log2 and exp2, so it is compared with a tolerance.
        EXPECT_NEAR(CanvasScaleFactor(scaling, c.width, c.height), c.expected, 1e-5);
    }
}

// With a portrait reference, a 1280 x 720 landscape and 720 x 1280 portrait
// layout each fit inside the window (Expand), so a control keeps its size
// when the tablet turns.
TEST(CanvasScaling, PortraitScreensUseThePortraitReference) {
    // Worked row: 2560 x 1080 against 1280 x 720 gives ratios 2 and 1.5, and Expand takes 1.5.
    const struct {
        const char* name;
        float width, height;
        bool portraitReference;
        float expected;
    } cases[] = {
        {"16:9 landscape", 1280, 720, true, 1},
        {"16:10: the height has room", 1280, 800, true, 1},
        {"4:3: the width decides", 1024, 768, true, 0.8f},
        {"21:9: the height decides", 2560, 1080, true, 1.5f},
        {"portrait 10:16", 800, 1280, true, 1},
        {"portrait 9:16", 1080, 1920, true, 1.5f},
        {"portrait without one", 800, 1280, false, 0.625f},
        {"square counts as landscape", 720, 720, true, 0.5625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaling scaling;
        scaling.referenceResolution = {1280, 720};
        scaling.screenMatchMode = ScreenMatchMode::Expand;
        // Left unset, an 800 x 1280 screen is measured against 1280 x 720: the ratios are 0.625
        // and about 1.78, so the factor drops to 0.625 instead of 1.
        if (c.portraitReference) scaling.portraitReferenceResolution = {720, 1280};
        EXPECT_NEAR(CanvasScaleFactor(scaling, c.width, c.height), c.expected, 1e-6);
    }
}

}  // namespace
}  // namespace engine
