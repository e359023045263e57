// The app at the window shapes tablets and desktops give, wide and upright:
// a dab of the round brush stays round and lands under the finger, a page
// lies on the desk with its edge showing, and the palette is whole on the
// cream bar. Each size leaves its menu
// and painting screenshots for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/AppScript.h"
#include "tests/LaidOutApp.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

struct WindowCase {
    int width, height;
};

std::string SizeText(const WindowCase& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height);
}

// Runs the headless app at that size on the script, in a data folder of its own.
testsupport::ProcessResult RunAt(const WindowCase& w, const std::string& script, int scene,
                                 std::vector<std::string> extra = {}) {
    testsupport::TempDir dir;
    std::ofstream(dir / "shape.script") << script;
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless",
                                     "--size",          SizeText(w),
                                     "--scene",         std::to_string(scene),
                                     "--data-dir",      (dir / "data").string(),
                                     "--script",        (dir / "shape.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::RunProcess(args);
}

TEST(WindowShapes, ADabIsRoundUnderTheFingerAtEveryWindowShape) {
    const WindowCase windows[] = {{1280, 720}, {1920, 1080}, {1024, 768},
                                  {800, 600},  {2560, 1600}, {800, 1280}};
    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255}, cream{255, 247, 224, 255};
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(SizeText(w));
        const std::filesystem::path menu =
            scenario::ScreenshotDir() / ("menu_" + SizeText(w) + ".png");
        const std::filesystem::path paint =
            scenario::ScreenshotDir() / ("painting_dab_" + SizeText(w) + ".png");
        auto menuRun = RunAt(w, "wait 3\nscreenshot " + menu.string() + "\nquit\n", 0);
        ASSERT_EQ(menuRun.exitCode, 0) << menuRun.err;
        EXPECT_EQ(scenario::ReadScreenshot(menu).width, w.width);

        const int cx = w.width / 2, cy = w.height / 2;
        auto run = RunAt(w,
                         "wait 3\ntap " + std::to_string(cx) + " " + std::to_string(cy) +
                             "\nwait 2\nscreenshot " + paint.string() + "\nquit\n",
                         1);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const engine::RgbaImage shot = scenario::ReadScreenshot(paint);
        ASSERT_EQ(shot.width, w.width);
        ASSERT_EQ(shot.height, w.height);

        int left = w.width, right = -1, top = w.height, bottom = -1;
        for (int y = cy - 60; y <= cy + 60; ++y)
            for (int x = cx - 60; x <= cx + 60; ++x)
                if (PixelAt(shot, x, y) != white) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_EQ(PixelAt(shot, cx, cy), red) << "the dab's middle";
        ASSERT_GE(right, left) << "no dab";
        const int width = right - left + 1, height = bottom - top + 1;
        EXPECT_GT(width, 8);
        EXPECT_LE(std::abs(width - height), 1) << width << " x " << height;
        EXPECT_LE(std::abs((left + right) - 2 * cx), 2) << "centred across the tap";
        EXPECT_LE(std::abs((top + bottom) - 2 * cy), 2) << "centred along the tap";
        const bool upright = w.height > w.width;
        // The palette keeps clear of the window's sides, and the white swatch
        // has a dark edge on the cream bar (its 17th cell; upright, the 7th of
        // the lower row).
        const float scale = upright ? std::min(w.width / 720.0f, w.height / 1280.0f)
                                    : std::min(w.width / 1280.0f, w.height / 720.0f);
        const int paletteTop = w.height - int((upright ? 152 : 88) * scale) + 2;
        int notCream = 0;
        for (int y = paletteTop; y < w.height; ++y)
            for (int x : {0, w.width - 1}) notCream += PixelAt(shot, x, y) != cream;
        EXPECT_EQ(notCream, 0) << "swatches at the window's sides";
        const float whiteX = w.width / 2.0f + (upright ? 1.5f : 6.5f) * 64 * scale;
        const int whiteY = w.height - int((upright ? 38 : 44) * scale);
        EXPECT_EQ(PixelAt(shot, int(whiteX), whiteY), white) << "the white swatch";
        int darkest = 3 * 255;
        for (int x = int(whiteX - 27 * scale); x <= int(whiteX - 23 * scale); ++x) {
            const Rgba p = PixelAt(shot, x, whiteY);
            darkest = std::min(darkest, p[0] + p[1] + p[2]);
        }
        EXPECT_LT(darkest, 255 + 247 + 224 - 60) << "the white swatch's edge";
    }
}

// A page from the menu lies on the desk: where the fitted sheet leaves room
// between the bars (beside it at 16:9, above and below it upright) the window
// shows the desk colour, and a dark edge runs where the paper begins.
TEST(WindowShapes, APageLiesOnTheDeskWithItsEdgeShowing) {
    const Rgba white{255, 255, 255, 255}, desk{194, 214, 235, 255};
    const auto sum = [](const Rgba& p) { return p[0] + p[1] + p[2]; };
    const WindowCase windows[] = {{1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}};
    int sidesSeen = 0;
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(SizeText(w));
        const std::string name = "painting_page_" + SizeText(w) + ".png";
        auto run = RunAt(w,
                         "wait 5\ntap @menu.easy\ntap @menu.page.cat\nwait 70\n" +
                             scenario::Screenshot(name) + "quit\n",
                         0);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const engine::RgbaImage shot = scenario::Shot(name);
        const scenario::ScreensAt screens = scenario::LayOutScreens(w.width, w.height, 2048, 1280);
        const scenario::WindowRect sheet = screens.sheets[0];
        // Each side of the sheet with desk beyond it, at the first point along
        // it where no control stands beyond: (the side's start, its direction
        // along, the step outwards).
        struct Side {
            double x, y, alongX, alongY;
            int dx, dy;
        };
        const double right = sheet.x + sheet.width - 1, bottom = sheet.y + sheet.height - 1;
        const Side sides[] = {{sheet.x, sheet.y, 0, sheet.height, -1, 0},
                              {right, sheet.y, 0, sheet.height, 1, 0},
                              {sheet.x, sheet.y, sheet.width, 0, 0, -1},
                              {sheet.x, bottom, sheet.width, 0, 0, 1}};
        for (const Side& side : sides) {
            for (double t = 0.1; t < 0.9; t += 0.02) {
                const int x = int(side.x + t * side.alongX), y = int(side.y + t * side.alongY);
                if (!screens.OnOpenSheet(x + 12 * side.dx, y + 12 * side.dy, 2) ||
                    !screens.OnOpenSheet(x - 3 * side.dx, y - 3 * side.dy, 2))
                    continue;
                const auto at = [&](int k) {
                    return PixelAt(shot, x + k * side.dx, y + k * side.dy);
                };
                ++sidesSeen;
                SCOPED_TRACE(std::to_string(side.dx) + "," + std::to_string(side.dy));
                EXPECT_EQ(at(-3), white) << "the paper";
                EXPECT_LT(std::min(sum(at(1)), sum(at(2))), sum(desk) - 150) << "its dark edge";
                EXPECT_EQ(at(12), desk) << "the desk";
                break;
            }
        }
    }
    EXPECT_GE(sidesSeen, 4) << "16:9 beside the sheet, upright above and below it";
}

// Upright, a page opened from the menu's stacked gallery fills only the region
// under the finger: the taps land where the reflowed controls and the fitted
// sheet show, and the outline still holds the paint.
TEST(WindowShapes, UprightAPageFromTheMenuFillsOnlyTheTappedRegion) {
    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255};
    // The first page, the cat; the fill tool (in the top bar's second row);
    // the cat's belly.
    scenario::ExpectFillFromMenu(
        {"menu.page.cat", {400, 790}, "painting_fill_800x1280.png", {"--size", "800x1280"}},
        {
            {"the belly", 400, 790, red},
            {"its top", 400, 740, red},
            {"the body beside it", 320, 790, white},
            {"the paper round the cat", 100, 400, white},
            {"the ball of wool", 200, 830, white},
        });
}

// F11 fills the desktop and gives the window back at its old size; the
// painting screen follows each time: the bars at the new edges, a tap in the
// middle paints under the finger. --fullscreen starts at the desktop's size.
TEST(WindowShapes, F11AndTheFullscreenOptionFillTheDesktopAndTheLayoutFollows) {
    const std::filesystem::path dir = scenario::ScreenshotDir();
    const auto shot = [&](const char* name) { return (dir / name).string(); };
    auto run =
        RunAt({1280, 720},
              "wait 3\nkey f11\nwait 3\nscreenshot " + shot("fullscreen_f11.png") +
                  "\nkey f11\nwait 3\nscreenshot " + shot("fullscreen_left.png") + "\nquit\n",
              1);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto started =
        RunAt({1280, 720}, "wait 3\nscreenshot " + shot("fullscreen_option.png") + "\nquit\n", 1,
              {"--fullscreen"});
    ASSERT_EQ(started.exitCode, 0) << started.err;

    const engine::RgbaImage full = scenario::ReadScreenshot(dir / "fullscreen_f11.png");
    const engine::RgbaImage left = scenario::ReadScreenshot(dir / "fullscreen_left.png");
    const engine::RgbaImage option = scenario::ReadScreenshot(dir / "fullscreen_option.png");
    EXPECT_NE(std::pair(full.width, full.height), std::pair(1280, 720)) << "the desktop's size";
    EXPECT_EQ(std::pair(option.width, option.height), std::pair(full.width, full.height));
    EXPECT_EQ(std::pair(left.width, left.height), std::pair(1280, 720));
    const Rgba cream{255, 247, 224, 255}, white{255, 255, 255, 255};
    for (const engine::RgbaImage* image : {&full, &left, &option}) {
        SCOPED_TRACE(std::to_string(image->width) + "x" + std::to_string(image->height));
        EXPECT_EQ(PixelAt(*image, image->width / 2, 2), cream) << "top bar at the top edge";
        EXPECT_EQ(PixelAt(*image, image->width / 2, image->height - 2), cream) << "palette";
        EXPECT_EQ(PixelAt(*image, image->width / 2, image->height / 2), white) << "the sheet";
    }
}

}  // namespace
