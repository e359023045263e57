// The painting screen as a child sees it: opened from the menu, its palette,
// drawer, colour picker and sampler answer taps, and the back button returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "tests/Screenshots.h"
#include "tests/StoredSlot.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::ExpectPixels;
using scenario::Rgba;

// Every shot is a full reference screen.
engine::RgbaImage Shot(const std::filesystem::path& file) {
    engine::RgbaImage image = scenario::ReadScreenshot(file);
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 800);
    return image;
}

// Screenshots are kept where people can look at them.
const std::filesystem::path& Shots() {
    static const std::filesystem::path dir = scenario::ScreenshotDir();
    return dir;
}
std::string ShotCommand(const char* name) {
    return "screenshot " + (Shots() / name).string() + "\n";
}

// Runs the headless app on the script in a data folder of its own.
testsupport::ProcessResult RunScript(const std::string& script,
                                     std::vector<std::string> extra = {}) {
    testsupport::TempDir dir;
    std::ofstream(dir / "paint.script") << script;
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless",
                                     "--data-dir",      (dir / "data").string(),
                                     "--script",        (dir / "paint.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::RunProcess(args);
}

TEST(PaintingScreen, PaletteDrawerPickerSamplerAndBackAnswerTaps) {
    const std::string script =
        "wait 2\n"
        "tap @menu.drawing\n"
        "wait 3\n"
        "tap @menu.slot.0\n"  // through the loading screen
        "wait 90\n" +
        ShotCommand("painting_open.png") +
        "tap @paint.swatch.9\n"  // blue
        "tap @paint.drawer\n"
        "wait 30\n" +
        ShotCommand("painting_drawer.png") +
        "tap @paint.picker\n"  // more colours
        "wait 2\n" +
        ShotCommand("painting_picker.png") +
        "tap @picker.ok\n"
        "wait 2\n" +
        ShotCommand("painting_picker_closed.png") +
        "tap @paint.sampler\n"
        "wait 2\n"
        "tap 232 756\n"  // samples 200 px to the left: the red swatch
        "wait 1\n" +
        ShotCommand("painting_sampler.png") +
        "tap @sampler.ok\n"
        "wait 2\n" +
        ShotCommand("painting_sampled.png") +
        "tap @paint.back\n"
        "wait 3\n" +
        ShotCommand("painting_back_to_menu.png") + "quit\n";
    auto run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Rgba cream{255, 247, 224, 255}, white{255, 255, 255, 255};
    const Rgba red{230, 25, 45, 255}, blue{30, 100, 230, 255}, black{0, 0, 0, 255};
    // The mark on the swatch of the current colour, just inside its 64 px cell:
    // a ring of the theme's text colour 26..30 px from the swatch's centre, a
    // white one 22..26 px from it. Unmarked, the cream bar shows 34 px out.
    const Rgba markDark{51, 41, 77, 255};
    ExpectPixels(Shot(Shots() / "painting_open.png"),
                 {
                     {"top bar", 360, 10, cream},
                     {"blank canvas in the middle", 640, 400, white},
                     {"canvas where the drawer will be", 30, 620, white},
                     {"palette bar", 640, 716, cream},
                     {"first swatch: red", 32, 756, red},
                     {"tenth swatch: blue", 608, 756, blue},
                     {"last swatch: black", 1248, 756, black},
                     {"current colour starts red", 864, 40, red},
                     {"red swatch marked: dark ring", 32, 728, markDark},
                     {"red swatch marked: white ring", 32, 732, white},
                     {"blue swatch unmarked", 608, 722, cream},
                 });
    ExpectPixels(Shot(Shots() / "painting_drawer.png"),
                 {
                     {"current colour turned blue", 864, 40, blue},
                     {"open drawer", 30, 620, cream},
                     {"canvas right of the drawer", 640, 400, white},
                     {"mark moved to blue: dark ring", 608, 728, markDark},
                     {"mark moved to blue: white ring", 608, 732, white},
                     {"red swatch no longer marked", 32, 722, cream},
                 });
    ExpectPixels(Shot(Shots() / "painting_picker.png"),
                 {
                     {"OK button", 866, 590, {77, 204, 89, 255}},
                     {"preview shows the starting colour", 336, 504, blue},
                 });
    ExpectPixels(Shot(Shots() / "painting_picker_closed.png"),
                 {
                     {"picker closed: canvas again", 640, 400, white},
                     {"colour kept", 864, 40, blue},
                 });
    ExpectPixels(Shot(Shots() / "painting_sampler.png"),
                 {
                     {"sampler preview shows the red swatch", 640, 640, red},
                     {"current colour still blue", 864, 40, blue},
                 });
    ExpectPixels(Shot(Shots() / "painting_sampled.png"),
                 {
                     {"sampler closed", 640, 640, white},
                     {"current colour took the sample", 864, 40, red},
                     {"mark back on red", 32, 728, markDark},
                     {"blue no longer marked", 608, 722, cream},
                 });
    ExpectPixels(Shot(Shots() / "painting_back_to_menu.png"), {{"menu background", 5, 5, cream}});
}

// A picture made with the screen's own controls: strokes in red and blue, a
// green straight line, a pink fill of the sheet, an erased band, then undo.
TEST(PaintingScreen, StrokesLineFillEraseAndUndoShowOnScreen) {
    const std::string script =
        "wait 3\n"
        "drag 300 300 700 300 10\n"  // red, the starting colour
        "tap @paint.swatch.9\n"      // blue
        "drag 300 400 700 400 10\n"
        "tap @paint.swatch.5\n"  // green
        "tap @paint.line\n"
        "drag 300 500 700 600 10\n"
        "tap @paint.swatch.13\n"  // pink
        "tap @paint.fill\n"
        "tap 1000 200\n"
        "tap @paint.eraser\n"
        "drag 500 250 500 650 10\n"
        "wait 2\n" +
        ShotCommand("painting_picture.png") +
        "tap @paint.undo\n"  // the erased band comes back
        "wait 2\n" +
        ShotCommand("painting_picture_undone.png") + "quit\n";
    auto run = RunScript(script, {"--scene", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255}, blue{30, 100, 230, 255};
    const Rgba green{60, 180, 75, 255}, pink{255, 120, 170, 255};
    ExpectPixels(Shot(Shots() / "painting_picture.png"),
                 {
                     {"red stroke", 400, 300, red},
                     {"red stroke end", 700, 300, red},
                     {"blue stroke", 620, 400, blue},
                     {"green line at a quarter", 400, 525, green},
                     {"green line near its end", 680, 595, green},
                     {"pink fill of the sheet", 1000, 650, pink},
                     {"pink fill between strokes", 400, 350, pink},
                     {"erased band over red", 500, 300, white},
                     {"erased band over blue", 500, 400, white},
                     {"erased band over pink", 500, 640, white},
                 });
    ExpectPixels(Shot(Shots() / "painting_picture_undone.png"), {
                                                                    {"red back", 500, 300, red},
                                                                    {"blue back", 500, 400, blue},
                                                                    {"pink back", 500, 640, pink},
                                                                    {"fill kept", 1000, 650, pink},
                                                                });
}

// Undo and redo beside each other at the right end of the top bar, each
// greyed out and deaf to taps while it has nothing to do.
TEST(PaintingScreen, UndoAndRedoAreGreyedOutWhenThereIsNothingToDo) {
    const std::string script = "wait 3\n" + ShotCommand("undo_redo_start.png") +
                               "tap @paint.undo\n"  // greyed undo and redo: nothing happens
                               "tap @paint.redo\n"
                               "drag 300 300 700 300 10\n"
                               "wait 2\n" +
                               ShotCommand("undo_redo_painted.png") +
                               "tap @paint.undo\n"
                               "wait 2\n" +
                               ShotCommand("undo_redo_undone.png") +
                               "tap @paint.undo\n"  // greyed again
                               "tap @paint.redo\n"
                               "wait 2\n" +
                               ShotCommand("undo_redo_redone.png") + "quit\n";
    auto run = RunScript(script, {"--scene", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255};
    // Beside the icons: the sampler's face shows a button that can be pressed.
    const auto faces = [](const char* name) {
        const engine::RgbaImage shot = Shot(Shots() / name);
        return std::array<Rgba, 4>{
            scenario::PixelAt(shot, 920, 56), scenario::PixelAt(shot, 1100, 56),
            scenario::PixelAt(shot, 1190, 56), scenario::PixelAt(shot, 500, 300)};
    };
    const struct {
        const char* shot;
        bool undo, redo;
        Rgba stroke;
    } cases[] = {
        {"undo_redo_start.png", false, false, white},
        {"undo_redo_painted.png", true, false, red},
        {"undo_redo_undone.png", false, true, white},
        {"undo_redo_redone.png", true, false, red},
    };
    const Rgba pressable = faces(cases[0].shot)[0];
    const Rgba greyed = faces(cases[0].shot)[1];
    EXPECT_NE(greyed, pressable);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const auto face = faces(c.shot);
        EXPECT_EQ(face[0], pressable);
        EXPECT_EQ(face[1], c.undo ? pressable : greyed);
        EXPECT_EQ(face[2], c.redo ? pressable : greyed);
        EXPECT_EQ(face[3], c.stroke);
    }
}

// A page on screen keeps its drawn proportions and lies whole between the
// bars: a dab of the round brush is as tall as it is wide, and the car page's
// sun and road, at the top and bottom of the drawing, show on white paper.
TEST(PaintingScreen, APageShowsWholeBetweenTheBarsAndADabStaysRound) {
    const std::string script =
        "wait 2\n"
        "tap @menu.page.car\n"  // the menu's fourth page
        "wait 90\n"
        "tap 740 200\n"  // brush mode: one dab in the sky
        "wait 2\n" +
        ShotCommand("painting_page_framed.png") + "quit\n";
    auto run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const engine::RgbaImage shot = Shot(Shots() / "painting_page_framed.png");
    ASSERT_EQ(shot.pixels.size(), size_t(1280) * 800 * 4);
    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255};

    // The dab: every pixel it touched, in a box of sky around the tap.
    int left = 1280, right = -1, top = 800, bottom = -1;
    for (int y = 160; y < 240; ++y)
        for (int x = 700; x < 780; ++x)
            if (scenario::PixelAt(shot, x, y) != white) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(scenario::PixelAt(shot, 740, 200), red) << "the dab's middle";
    ASSERT_GE(right, left) << "no dab";
    const int width = right - left + 1, height = bottom - top + 1;
    EXPECT_GT(width, 8);
    EXPECT_LE(std::abs(width - height), 1) << width << " x " << height;

    // The ink: its first and last rows on the canvas, between the bars
    // (top bar to y 111, palette from y 712), with paper rows around it; left
    // of the zoom buttons (from x 1072), whose mode icon is dark.
    const auto inked = [&](int y) {
        for (int x = 0; x < 1064; ++x) {
            const Rgba p = scenario::PixelAt(shot, x, y);
            if (p[0] < 128 && p[1] < 128 && p[2] < 128) return true;
        }
        return false;
    };
    int first = -1, last = -1;
    for (int y = 112; y < 712; ++y)
        if (inked(y)) {
            if (first < 0) first = y;
            last = y;
        }
    EXPECT_EQ(first, 158) << "the sun's top ray";
    EXPECT_EQ(last, 653) << "the road's lower edge";
    for (int y : {112, 119, 704, 711})
        for (int x = 0; x < shot.width; x += 4)
            ASSERT_EQ(scenario::PixelAt(shot, x, y), white) << "paper at " << x << ", " << y;
}

// At 2048x1280 a drawing slot's sheet is as big as the window, so between the
// bars every screen pixel is one canvas pixel: the screenshot of a picture
// painted with the screen's controls must hold exactly the bytes that the
// back button then stores for that slot.
TEST(PaintingScreen, TheScreenShowsExactlyTheStoredCanvas) {
    const std::filesystem::path shot = Shots() / "painting_canvas_bytes.png";
    std::filesystem::remove(shot);
    const engine::RgbaImage stored = scenario::PaintAndReadStoredSlot(
        "wait 2\n"
        "tap @menu.drawing\n"
        "wait 3\n"
        "tap @menu.slot.0\n"
        "wait 90\n"
        "drag 500 500 1100 520 10\n"  // red
        "tap @paint.swatch.9\n"       // blue
        "drag 480 700 1500 650 10\n"
        "tap @paint.swatch.5\n"  // green
        "tap @paint.line\n"
        "drag 400 900 1600 800 10\n"
        "tap @paint.swatch.13\n"  // pink
        "tap @paint.fill\n"
        "tap 1700 400\n"
        "tap @paint.eraser\n"
        "drag 800 300 800 1000 10\n"
        "tap @paint.undo\n"  // the erasing
        "tap @paint.eraser\n"
        "drag 1200 300 1200 1000 10\n"
        "wait 3\n"
        "screenshot " +
        shot.string() +
        "\n"
        "tap @paint.back\n"  // stores the slot
        "wait 30\n"
        "quit\n");
    const engine::RgbaImage screen = scenario::ReadScreenshot(shot);
    ASSERT_EQ(stored.width, 2048);
    ASSERT_EQ(stored.height, 1280);
    ASSERT_EQ(screen.width, 2048);
    ASSERT_EQ(screen.height, 1280);

    // The bars cover rows 0..179 and 1139..1279; the picture tools' column
    // lies over the sheet's left edge up to column 179, the zoom buttons over
    // the columns 1715..1843, the save and share buttons those from 1868 on.
    const size_t row = 2048 * 4, left = 184 * 4, right = 1710 * 4;
    int differingRows = 0;
    for (size_t y = 181; y < 1138; ++y)
        if (!std::equal(screen.pixels.begin() + y * row + left,
                        screen.pixels.begin() + y * row + right,
                        stored.pixels.begin() + y * row + left))
            ++differingRows;
    EXPECT_EQ(differingRows, 0);
    // And the picture is there: each colour, the fill and both erasers.
    const Rgba white{255, 255, 255, 255}, red{230, 25, 45, 255}, blue{30, 100, 230, 255};
    const Rgba green{60, 180, 75, 255}, pink{255, 120, 170, 255};
    ExpectPixels(screen, {
                             {"red stroke", 600, 502, red},
                             {"blue stroke", 600, 695, blue},
                             {"green line", 600, 883, green},
                             {"pink fill", 1700, 400, pink},
                             {"undone eraser", 800, 502, red},
                             {"eraser", 1200, 600, white},
                         });
    // At this scale the rounded buttons' edges fall between pixels: no hairline
    // may show through them (a row across the back button, clear of its icon).
    const Rgba backPink = scenario::PixelAt(screen, 100, 30);
    int seams = 0;
    for (int x = 40; x <= 160; ++x) seams += scenario::PixelAt(screen, x, 30) != backPink;
    for (int y = 30; y <= 150; ++y) seams += scenario::PixelAt(screen, 40, y) != backPink;
    EXPECT_EQ(seams, 0);
}

}  // namespace
