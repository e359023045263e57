// Zoomed in and panned off the middle, the tools land on the pixels under the
// pointer: the stored artwork is checked where the scripted points map to.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/Screenshots.h"
#include "tests/StoredSlot.h"

namespace {

using scenario::Rgba;

// At 2048 x 1280 the sheet fills the window unzoomed, one screen pixel a sheet
// pixel (rows from the top in both).
//
// Two zoom-in presses are 2x. The zoom mode's drag 400 pixels to the right
// moves the camera 400 x 0.375 / 60 = 2.5 world units (of 128 sheet pixels)
// left, so at 2x a screen point (x, y) shows the sheet pixel
// (704 + (x - 1024) / 2, 640 + (y - 640) / 2). The pinch, in the zoom mode
// (outside it the two fingers would paint), then takes it to
// 4x on the same middle: (704 + (x - 1024) / 4, 640 + (y - 640) / 4), where
// the short blue line drawn at 2x shows at four screen pixels a sheet pixel.
TEST(ZoomedPainting, ToolsLandUnderThePointerAt2xAnd4x) {
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const engine::RgbaImage stored = scenario::PaintAndReadStoredSlot(
        "wait 2\n"
        "tap @menu.drawing\n"
        "wait 3\n"
        "tap @menu.slot.0\n"
        "wait 90\n"
        "tap @paint.line\n"  // in red: a box round sheet x 700..1300, y 400..800
        "drag 700 400 1300 400 6\n"
        "drag 1300 400 1300 800 6\n"
        "drag 1300 800 700 800 6\n"
        "drag 700 800 700 400 6\n"
        "screenshot " +
        (shots / "zoom_1x.png").string() +
        "\n"
        "tap @paint.zoom-in\n"  // twice: 2x
        "tap @paint.zoom-in\n"
        "tap @paint.zoom-mode\n"
        "wait 2\n"
        "tap @zoom-hint.ok\n"
        "drag 1000 600 1400 600 8\n"
        "tap @paint.zoom-mode\n"  // off: the line again
        "tap @paint.swatch.5\n"   // green
        "drag 400 400 900 300 8\n"
        "tap @paint.swatch.9\n"  // blue: a short line inside the box, kept through the 4x fill
        "drag 1136 760 1256 840 4\n"
        "wait 2\n"
        "screenshot " +
        (shots / "zoom_2x.png").string() +
        "\n"
        "tap @paint.zoom-mode\n"       // two fingers pinch in the zoom mode
        "pinch 1200 500 100 200 10\n"  // spread: 4x, the most
        "tap @paint.zoom-mode\n"       // off
        "tap @paint.swatch.13\n"       // pink
        "tap @paint.fill\n"
        "tap 1408 480\n"
        "wait 2\n"
        "screenshot " +
        (shots / "zoom_4x.png").string() +
        "\n"
        "tap @paint.back\n"  // stores the slot
        "wait 30\n"
        "quit\n");
    ASSERT_EQ(stored.width, 2048);
    ASSERT_EQ(stored.height, 1280);

    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255};
    const Rgba green{60, 180, 75, 255}, pink{255, 120, 170, 255}, blue{30, 100, 230, 255};
    scenario::ExpectPixels(
        stored, {
                    {"the box, drawn unzoomed", 1000, 400, red},
                    {"2x: the line's start under (400, 400)", 392, 520, green},
                    {"2x: its middle under (650, 350)", 517, 495, green},
                    {"2x: its end under (900, 300)", 642, 470, green},
                    {"2x: where (400, 400) is unzoomed", 400, 400, white},
                    {"2x: the blue line's start under (1136, 760)", 760, 700, blue},
                    {"2x: its end under (1256, 840)", 820, 740, blue},
                    {"4x: the fill beside the blue line", 790, 760, pink},
                    {"4x: the fill under (1408, 480), inside the box", 800, 600, pink},
                    {"4x: the rest of the box", 1200, 750, pink},
                    {"4x: where (1408, 480) is unzoomed, outside the box", 1408, 480, white},
                    {"outside the box", 300, 1000, white},
                });
}

}  // namespace
