// The canvas debug scene: paint put down through the canvas API shows where
// it was asked for, and the outline stays drawn over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/Png.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

// 640x400 window over the 320x200 canvas: canvas pixel (x, y), row 0 at the
// bottom, covers screen pixels 2x..2x+1; the screenshot's row 0 is the top.
Rgba CanvasPixel(const engine::RgbaImage& shot, int x, int y) {
    const int sx = 2 * x + 1, sy = shot.height - 1 - (2 * y + 1);
    const uint8_t* p = &shot.pixels[(size_t(sy) * shot.width + sx) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(CanvasDemo, ScreenshotShowsDabsAndLineUnderTheOutline) {
    testsupport::TempDir dir;
    const std::filesystem::path shotDir = TINTWELL_SCREENSHOT_DIR;
    std::filesystem::create_directories(shotDir);
    const std::filesystem::path shot = shotDir / "canvas_demo.png";
    std::filesystem::remove(shot);
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--scene", "2", "--size",
                                        "640x400", "--frames", "3", "--data-dir",
                                        (dir / "data").string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    ASSERT_TRUE(decoded.ok());
    const engine::RgbaImage& image = decoded.value();
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);

    const Rgba white{255, 255, 255, 255}, ink{0, 0, 0, 255};
    const struct {
        const char* what;
        int x, y;
        Rgba expected;
    } cases[] = {
        {"red dab centre", 100, 100, {230, 30, 40, 255}},
        {"red dab edge", 100 + 22, 100, {230, 30, 40, 255}},
        {"beyond the red dab", 100 + 27, 100, white},
        {"blue dab centre", 220, 120, {30, 90, 230, 255}},
        {"green line", 120, 70, {40, 170, 60, 255}},
        {"green line end", 259, 70, {40, 170, 60, 255}},
        {"outline bar over the line", 160, 70, ink},
        {"outline frame", 41, 100, ink},
        {"unpainted sheet", 20, 20, white},
    };
    for (const auto& c : cases) EXPECT_EQ(CanvasPixel(image, c.x, c.y), c.expected) << c.what;
}

}  // namespace
