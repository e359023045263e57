// The controls gallery (scene 3) and a loading transition, as the headless app
// draws them: controls in each state and the loading cover keep their look.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::ExpectPixels;
using scenario::ReadScreenshot;
using scenario::Rgba;
using testsupport::RunProcess;
using testsupport::TempDir;

constexpr Rgba kCream{255, 247, 224, 255};   // the theme's background
constexpr Rgba kPrimary{51, 153, 255, 255};  // buttons, slider fill
constexpr Rgba kField{237, 237, 245, 255};   // tracks, boxes, fields
constexpr Rgba kCheck{77, 204, 89, 255};     // a toggle that is on
constexpr Rgba kCard{255, 254, 252, 255};    // white card over the cream

// Searches again one character after each hit, so overlapping hits count too: "aa" is found twice
// in "aaa". The step of one also makes the loop end for an empty part.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ControlsGallery, ScreenshotShowsEveryControlState) {
    TempDir dir;
    const std::filesystem::path shot = scenario::ScreenshotDir() / "controls_gallery.png";
    // The screenshot folder outlives the run, so a picture left by an earlier run is removed
    // first; otherwise it could pass for this run's.
    std::filesystem::remove(shot);
    // Three frames matter for the warning counts below: with a single frame, a warning repeated on
    // each draw would still be counted once.
    auto run = RunProcess({TINTWELL_APP_PATH, "--headless", "--scene", "3", "--frames", "3",
                           "--data-dir", (dir / "data").string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Missing pieces warn once, however many frames draw them.
    EXPECT_EQ(Count(run.err,
                    "[warning] Font family \"Tintwell Missing Font\" not found, using "
                    "DejaVu Sans\n"),
              1u)
        << run.err;
    // Matches up to the sprite's name without the line end, unlike the font warning above, which
    // has to match to the end of its line.
    EXPECT_EQ(Count(run.err, "[warning] Image has a sprite without a texture: Missing"), 1u)
        << run.err;

    const engine::RgbaImage image = ReadScreenshot(shot);
    // The pixel positions below hold for this window size, which the run gets without passing
    // --size, so a different size stops the test before any pixel is compared.
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 800);
    // The pressed colour is kPrimary with its three colour channels scaled: 51 x 0.78 = 39.8, 153
    // x 0.78 = 119.3 and 255 x 0.78 = 198.9, rounded to 40, 119 and 199, with alpha left at 255. A
    // change to the theme's primary colour therefore changes this row as well as the constant.
    ExpectPixels(image, {
                            {"background", 5, 5, kCream},
                            {"card", 330, 500, kCard},
                            {"button", 56, 150, kPrimary},
                            {"pressed button: primary x 0.78", 250, 150, {40, 119, 199, 255}},
                            {"disabled button: half-faded", 300, 150, {147, 185, 224, 255}},
                            {"toggle on", 56, 420, kCheck},
                            {"toggle off", 140, 420, kField},
                            {"disabled toggle off", 330, 420, {219, 218, 220, 255}},
                            {"group: first off", 56, 500, kField},
                            {"group: second on", 164, 500, kCheck},
                            {"half slider fill", 480, 232, kPrimary},
                            {"half slider track", 800, 232, kField},
                            {"red rectangle", 900, 160, {255, 89, 77, 255}},
                            {"sprite top stripe", 1130, 150, {255, 115, 153, 255}},
                            {"sprite bottom stripe", 1130, 170, {255, 204, 26, 255}},
                            {"sprite kept 2:1, card above it", 1130, 140, kCard},
                            {"missing sprite: plain block", 1210, 180, {255, 115, 153, 255}},
                            {"log panel", 1220, 740, {51, 41, 77, 255}},
                        });
}

TEST(ControlsGallery, DebugKeyOpensTheGalleryFromTheMenu) {
    TempDir dir;
    // No --scene is passed, so the key is pressed in the scene the app starts with. The picture
    // goes to the temporary folder, which is new for this test, so no old one has to be removed.
    std::ofstream(dir / "go.script")
        << "wait 2\nkey f3\nwait 2\nscreenshot " << (dir / "gallery.png").string() << "\nquit\n";
    auto run = RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir", (dir / "data").string(),
                           "--script", (dir / "go.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const engine::RgbaImage image = ReadScreenshot(dir / "gallery.png");
    // Two points that the gallery's first test also checks, at the same places, are enough to
    // recognise the scene; the look of the controls is left to that test.
    ExpectPixels(image, {{"background", 5, 5, kCream}, {"button", 56, 150, kPrimary}});
}

// The Load button leaves through the loading cover: its bar fills 2 % per
// physics step (a step is 0.02 s, the headless frame 1/60 s) and the menu
// replaces the gallery once it is full.
TEST(ControlsGallery, LoadingTransitionFillsTheBarThenShowsTheNextScene) {
    TempDir dir;
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const std::filesystem::path during = shots / "loading_transition.png";
    const std::filesystem::path after = shots / "loading_done.png";
    std::filesystem::remove(during);
    std::filesystem::remove(after);
    // The waits count frames. 30 frames are 0.5 s, or 25 physics steps, which fill the bar to 50
    // %. The full bar needs 50 steps, 1 s or 60 frames, so the second picture, 70 frames after the
    // tap, leaves about 10 frames for the menu to come up. A change to the fill rate or the step
    // length needs new waits here.
    std::ofstream(dir / "load.script")
        << "wait 3\ntap @gallery.load\nwait 30\nscreenshot " << during.string()
        << "\nwait 40\nscreenshot " << after.string() << "\nquit\n";
    auto run = RunProcess({TINTWELL_APP_PATH, "--headless", "--scene", "3", "--data-dir",
                           (dir / "data").string(), "--script", (dir / "load.script").string()});
    // A tap on a control that is not on screen ends the run with exit code 2, so this also shows
    // that the Load button was there to be tapped.
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Bar 800 wide at x 240..1040, y 416..464, filled from x 244.
    ExpectPixels(ReadScreenshot(during), {
                                             {"cover", 640, 300, kCream},
                                             {"bar filled", 300, 440, kPrimary},
                                             {"bar filled near half", 640, 440, kPrimary},
                                             {"bar not yet filled", 700, 440, kField},
                                             {"bar end", 1000, 440, kField},
                                         });
    ExpectPixels(ReadScreenshot(after), {{"menu's colouring button", 40, 200, kPrimary}});
}

}  // namespace
