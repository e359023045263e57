// Drives the headless app binary the way CI and screenshot runs do.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/io/Png.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// Puts the app's own path in front of the options, so callers list only what follows the program
// name. The list is taken by value, so the insert changes a private copy and a caller's own list,
// such as the one in a test case, stays as it was.
ProcessResult RunApp(std::vector<std::string> args,
                     const std::map<std::string, std::optional<std::string>>& env = {}) {
    args.insert(args.begin(), TINTWELL_APP_PATH);
    return RunProcess(args, env);
}

// The stream is a temporary that ends with the statement, which flushes and closes the file. The
// script is therefore complete on disk before the app is started on it.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// A picture that does not decode is recorded as a failure but does not stop the test: the caller
// gets a default image. Rows come top first, which is what PixelAt below counts on.
engine::RgbaImage ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(image.ok()) << file;
    return image.ok() ? std::move(image).value() : engine::RgbaImage{};
}

// Four bytes a pixel, row after row: in a 1280 wide image (5, 5) starts at byte (5 * 1280 + 5) * 4
// = 25620. There is no range check, so the point must lie inside the image.
std::vector<uint8_t> PixelAt(const engine::RgbaImage& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(Runner, TapOpensThePaintingSceneAndTheScreenshotShowsIt) {
    TempDir dir;
    WriteFile(dir / "go.script",
              "# open the painting scene from the menu\n"
              "wait 2\n"
              "screenshot " +
                  (dir / "menu.png").string() +
                  "\n"
                  "tap 640 400\n"
                  "wait 90\n"
                  "screenshot " +
                  (dir / "paint.png").string() +
                  "\n"
                  "quit\n");
    // The data folder lies in this test's own temporary folder, so nothing saved by another run
    // can change the screens.
    ProcessResult run = RunApp({"--headless", "--data-dir", (dir / "data").string(), "--script",
                                (dir / "go.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    engine::RgbaImage menu = ReadPng(dir / "menu.png");
    // Fatal on purpose: the pixel checks below index by these sizes, so they must not run on an
    // image of another size.
    ASSERT_EQ(menu.width, 1280);
    ASSERT_EQ(menu.height, 800);
    // Menu: cream background; the tap lands on a page's card (x 590..793,
    // y 365..521) in the tinted gallery.
    EXPECT_EQ(PixelAt(menu, 5, 5), (std::vector<uint8_t>{255, 247, 224, 255}));
    // Ten pixels left of the card and above it, so this is the gallery's tint; the next point, x
    // 594, is four pixels inside the card's left edge.
    EXPECT_EQ(PixelAt(menu, 580, 300), (std::vector<uint8_t>{219, 240, 255, 255}));
    EXPECT_EQ(PixelAt(menu, 594, 400), (std::vector<uint8_t>{255, 255, 255, 255}));

    engine::RgbaImage paint = ReadPng(dir / "paint.png");
    // Painting screen: cream top bar over the page (the fish) on white paper.
    EXPECT_EQ(PixelAt(paint, 5, 5), (std::vector<uint8_t>{255, 247, 224, 255}));
    EXPECT_EQ(PixelAt(paint, 150, 400), (std::vector<uint8_t>{255, 255, 255, 255}));
}

// Controls by name: the taps reach the menu's drawing mode and first slot
// wherever they are; a control that is not on screen stops the script with
// its line, and the list shows what was on screen at the end.
TEST(Runner, ScriptsTapControlsByIdAndListWhatIsOnScreen) {
    TempDir dir;
    // Kept as a string because the app's message must quote the path just as it was passed.
    const std::string script = (dir / "named.script").string();
    WriteFile(script,
              "wait 2\n"
              "tap @menu.drawing\n"
              "wait 3\n"
              "tap @menu.slot.0\n"
              "wait 90\n"
              "tap @menu.sound  # the menu is gone\n"
              "tap @paint.back\n");
    const std::filesystem::path list = dir / "controls.json";
    ProcessResult run = RunApp({"--headless", "--data-dir", (dir / "data").string(), "--script",
                                script, "--list-controls", list.string()});
    // The script stops at its sixth line, so the tap on the back button after it never runs and
    // the painting screen is still up when the list is written.
    EXPECT_EQ(run.exitCode, 2);
    const std::string lastLine =
        "tintwell-paint: " + script + ":6: no control \"menu.sound\" on screen\n";
    // Only the end of the error output is compared, so the message must come last but other lines
    // may precede it.
    EXPECT_TRUE(run.err.ends_with(lastLine)) << run.err;

    std::ifstream in(list);
    const std::string json{std::istreambuf_iterator<char>(in), {}};
    // The painting screen at scale 1: the back button 96 square, 16 from the
    // left edge, in the middle of the 112 high top bar; the first swatch, 64
    // square, at the left end and in the middle of the 88 high palette.
    EXPECT_NE(json.find("\n {\"id\":\"paint.back\",\"x\":16.0,\"y\":8.0,\"width\":96.0,"
                        "\"height\":96.0},\n"),
              std::string::npos)
        << json;
    // The palette starts at 800 - 88 = 712, and (88 - 64) / 2 = 12 more centres the swatch, hence
    // y 724.
    EXPECT_NE(json.find("{\"id\":\"paint.swatch.0\",\"x\":0.0,\"y\":724.0,\"width\":64.0,"
                        "\"height\":64.0}"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find("menu."), std::string::npos) << json;
}

TEST(Runner, FramesOptionQuitsAndWritesTheLastFrame) {
    TempDir dir;
    ProcessResult run =
        RunApp({"--headless", "--size", "320x200", "--frames", "3", "--data-dir",
                (dir / "data").string(), "--screenshot", (dir / "last.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    engine::RgbaImage last = ReadPng(dir / "last.png");
    EXPECT_EQ(last.width, 320);
    EXPECT_EQ(last.height, 200);
    // The test never makes the data folder itself, so finding the store there shows that the app
    // created both.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.sqlite3"));
}

TEST(Runner, BadInputGivesOneClearLineAndANonZeroExit) {
    TempDir dir;
    WriteFile(dir / "bad.script", "wait 1\ntapp 1 2\n");
    // A path below a regular file can't be created whatever the user's rights, so this also holds
    // when the tests run as root.
    WriteFile(dir / "blocker", "a file where a folder should be");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::map<std::string, std::optional<std::string>> env;
        int exitCode;
        std::string err;
    };
    const std::string script = (dir / "bad.script").string();
    const std::string blocked = (dir / "blocker" / "data").string();
    // Exit code 2 goes with a bad option, value or script line, and 1 with surroundings that stop
    // the app, here the lack of a display. Each case that gets as far as a data folder has its
    // own.
    const Case cases[] = {
        {"unknown option",
         {"--foo"},
         {},
         2,
         "tintwell-paint: unknown option \"--foo\" (see --help)\n"},
        {"bad script line",
         {"--headless", "--data-dir", (dir / "d1").string(), "--script", script},
         {},
         2,
         "tintwell-paint: " + script + ":2: unknown command \"tapp\"\n"},
        {"a scene that is not registered",
         {"--headless", "--data-dir", (dir / "d3").string(), "--scene", "7"},
         {},
         2,
         "tintwell-paint: --scene must be one of 0, 1, 2, 3, 4, 5, 6, not \"7\"\n"},
        {"no display without --headless",
         {"--data-dir", (dir / "d2").string(), "--frames", "1"},
         {{"DISPLAY", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"SDL_VIDEODRIVER", std::nullopt}},
         1,
         "tintwell-paint: Cannot open a window: no display found (use --headless to run "
         "without one)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessResult run = RunApp(c.args, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Zero means the app ended by itself; a crash would show up here as a signal.
        EXPECT_EQ(run.signal, 0);
        // The whole error output is compared, so an extra line fails the case as much as a wrong
        // word does.
        EXPECT_EQ(run.err, c.err);
    }

    {
        SCOPED_TRACE("a screenshot that cannot take the place of a folder");
        const std::filesystem::path taken = dir / "taken.png";
        // The folder is given content because an empty one could be replaced or removed more
        // easily; the checks below want it untouched and no partial file left beside it.
        std::filesystem::create_directories(taken / "inside");
        ProcessResult shot = RunApp({"--headless", "--frames", "1", "--data-dir",
                                     (dir / "d4").string(), "--screenshot", taken.string()});
        EXPECT_EQ(shot.exitCode, 1);
        EXPECT_NE(shot.err.find("Could not write " + taken.string()), std::string::npos)
            << shot.err;
        EXPECT_FALSE(std::filesystem::exists(taken.string() + ".partial"));
        EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
    }

    SCOPED_TRACE("unwritable data folder");
    ProcessResult run = RunApp({"--headless", "--frames", "1", "--data-dir", blocked});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.signal, 0);
    // The wording is left open here: one newline means one line, and the next check wants the
    // folder's path in it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(blocked), std::string::npos) << run.err;
}

}  // namespace
