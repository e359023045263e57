// Stamps, patterns and glitter as a child uses them: chosen with the painting
// screen's own toggles and picture buttons and painted on a drawing slot. At
// 2048x1280 the sheet is as big as the window, so canvas pixel (x, y) is
// screen pixel (x, 1279 - y) and the screenshot holds the chosen pictures' bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/Png.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::Rgba;

constexpr int kSheetHeight = 1280;

// A content picture as the canvas holds it: row 0 at the bottom.
engine::RgbaImage ContentPicture(const char* file) {
    // Rendered beside the app's build folder: <build>/app/tintwell-paint, <build>/content.
    const std::filesystem::path content =
        std::filesystem::path(TINTWELL_APP_PATH).parent_path().parent_path() / "content";
    std::ifstream in(content / file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = engine::DecodePng(bytes, engine::RowOrder::BottomFirst);
    EXPECT_TRUE(image.ok()) << file;
    return image.ok() ? *image : engine::RgbaImage{};
}
Rgba At(const engine::RgbaImage& image, int x, int y) {
    const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}
// The screen pixel showing canvas pixel (x, y).
Rgba OnScreen(const engine::RgbaImage& shot, int x, int y) {
    return scenario::PixelAt(shot, x, kSheetHeight - 1 - y);
}

TEST(PictureTools, AStampAPatternAndAGlitterPaintTheChosenPictures) {
    testsupport::TempDir dir;
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const std::filesystem::path shot = shots / "picture_tools.png";
    std::filesystem::remove(shot);
    std::ofstream(dir / "paint.script")
        << "wait 2\n"
           "tap @menu.drawing\n"
           "wait 3\n"
           "tap @menu.slot.0\n"
           "wait 90\n"
           "tap @paint.stamps\n"
           "wait 3\n"
           "screenshot "
        << (shots / "picture_tools_stamps.png").string()
        << "\n"
           "tap @stamps.0\n"  // the star
           "tap 600 400\n"    // stamped
           "tap @paint.brushes\n"
           "wait 3\n"
           "screenshot "
        << (shots / "picture_tools_brushes.png").string()
        << "\n"
           "tap @paint.brush\n"  // back to the round brush
           "tap @paint.patterns\n"
           "wait 2\n"                   // its card builds its rows
           "tap @patterns.pattern.1\n"  // checks
           "drag 1100 250 1900 250 10\n"
           "tap @patterns.glitter.1\n"    // pink
           "drag 1000 500 1660 500 10\n"  // short of the zoom buttons
           "wait 3\n"
           "screenshot "
        << shot.string() << "\nquit\n";
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--size", "2048x1280",
                                        "--data-dir", (dir / "data").string(), "--script",
                                        (dir / "paint.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const engine::RgbaImage screen = scenario::ReadScreenshot(shot);
    ASSERT_EQ(screen.width, 2048);
    ASSERT_EQ(screen.height, kSheetHeight);

    // Patterns are anchored to the canvas: pixel (x, y) shows tile pixel (x mod 64, y mod 64).
    struct Stroke {
        const char* name;
        const char* tile;
        int screenY;
        int fromX, toX;  // inside the stroke, clear of its round ends
    };
    const Stroke strokes[] = {{"checks", "patterns/pattern_checks.png", 250, 1200, 1800},
                              {"pink glitter", "glitters/glitter_pink.png", 500, 1100, 1600}};
    for (const Stroke& s : strokes) {
        SCOPED_TRACE(s.name);
        const engine::RgbaImage tile = ContentPicture(s.tile);
        ASSERT_EQ(tile.width, 64);
        int differing = 0;
        for (int x = s.fromX; x < s.toX; ++x)
            for (int dy = -10; dy <= 10; ++dy) {
                const int y = kSheetHeight - 1 - (s.screenY + dy);
                if (OnScreen(screen, x, y) != At(tile, x % 64, y % 64)) ++differing;
            }
        EXPECT_EQ(differing, 0);
    }

    // The star keeps its own colours: its middle, fully opaque, copied as drawn.
    // A stamp's first row lands at its start row, later rows one row lower and
    // one column right. The tap at screen (600, 400) is at height 1280 - 400 from
    // the bottom edge, so it lands on canvas pixel (600, 880).
    const engine::RgbaImage star = ContentPicture("stamps/stamp_10_star.png");
    ASSERT_EQ(star.width, 128);
    const int sx = 600 - 64, sy = 880 - 64;
    int compared = 0, differing = 0;
    for (int r = 40; r < 90; ++r)
        for (int c = 40; c < 90; ++c) {
            const Rgba drawn = At(star, c, r);
            if (drawn[3] != 255) continue;
            ++compared;
            if (OnScreen(screen, sx + 1 + c, sy + r - 1) != drawn) ++differing;
        }
    EXPECT_GT(compared, 1500);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(OnScreen(screen, 600, 880), (Rgba{255, 210, 63, 255})) << "the star's yellow";
}

}  // namespace
