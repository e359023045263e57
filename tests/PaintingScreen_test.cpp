// The painting screen as a child sees it: opened from the menu, its palette,
// drawer, colour picker and sampler answer taps, and the back button returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/Png.h"
#include "tests/Screenshot.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using Rgba = std::vector<uint8_t>;
using scenario::PixelAt;
using scenario::ReadPng;

struct Probe {
    const char* what;
    int x, y;
    Rgba expected;
};

void ExpectPixels(const engine::RgbaImage& image, std::initializer_list<Probe> probes) {
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 800);
    for (const Probe& p : probes) EXPECT_EQ(PixelAt(image, p.x, p.y), p.expected) << p.what;
}

TEST(PaintingScreen, PaletteDrawerPickerSamplerAndBackAnswerTaps) {
    testsupport::TempDir dir;
    const std::filesystem::path shots = dir / "shots";
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script =
        "wait 2\n"
        "tap 640 400\n"  // the menu's start square
        "wait 3\n" +
        shot("open.png") +
        "tap 608 756\n"  // the blue swatch
        "tap 176 56\n"   // the drawer handle
        "wait 30\n" +
        shot("drawer.png") +
        "tap 1104 56\n"  // more colours
        "wait 2\n" +
        shot("picker.png") +
        "tap 916 616\n"  // OK
        "wait 2\n" +
        shot("closed.png") +
        "tap 992 56\n"  // the sampler
        "wait 2\n"
        "tap 232 756\n"  // samples 200 px to the left: the red swatch
        "wait 1\n" +
        shot("sampler.png") +
        "tap 764 640\n"  // the sampler's OK
        "wait 2\n" +
        shot("sampled.png") +
        "tap 64 56\n"  // back
        "wait 3\n" +
        shot("menu.png") + "quit\n";
    std::ofstream(dir / "paint.script") << script;
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                        (dir / "data").string(), "--script",
                                        (dir / "paint.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Rgba cream{255, 247, 224, 255}, white{255, 255, 255, 255};
    const Rgba red{230, 25, 45, 255}, blue{30, 100, 230, 255}, black{0, 0, 0, 255};
    ExpectPixels(ReadPng(shots / "open.png"),
                 {
                     {"top bar", 300, 10, cream},
                     {"blank canvas in the middle", 640, 400, white},
                     {"canvas where the drawer will be", 30, 620, white},
                     {"palette bar", 640, 716, cream},
                     {"first swatch: red", 32, 756, red},
                     {"tenth swatch: blue", 608, 756, blue},
                     {"last swatch: black", 1248, 756, black},
                     {"current colour starts red", 880, 40, red},
                 });
    ExpectPixels(ReadPng(shots / "drawer.png"), {
                                                    {"current colour turned blue", 880, 40, blue},
                                                    {"open drawer", 30, 620, cream},
                                                    {"canvas right of the drawer", 640, 400, white},
                                                });
    ExpectPixels(ReadPng(shots / "picker.png"),
                 {
                     {"OK button", 866, 590, {77, 204, 89, 255}},
                     {"preview shows the starting colour", 336, 504, blue},
                 });
    ExpectPixels(ReadPng(shots / "closed.png"),
                 {
                     {"picker closed: canvas again", 640, 400, white},
                     {"colour kept", 880, 40, blue},
                 });
    ExpectPixels(ReadPng(shots / "sampler.png"),
                 {
                     {"sampler preview shows the red swatch", 640, 640, red},
                     {"current colour still blue", 880, 40, blue},
                 });
    ExpectPixels(ReadPng(shots / "sampled.png"),
                 {
                     {"sampler closed", 640, 640, white},
                     {"current colour took the sample", 880, 40, red},
                 });
    ExpectPixels(ReadPng(shots / "menu.png"), {{"menu background", 5, 5, {140, 204, 255, 255}}});
}

}  // namespace
