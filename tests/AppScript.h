#pragma once

// Running the headless app on a scenario script, for the scenario tests.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace scenario {

// A data folder of its own and the script beside it; `data` is kept for the
// test to read the settings store afterwards.
struct AppRun {
    testsupport::TempDir dir;
    testsupport::ProcessResult result;
    std::filesystem::path data() const { return dir / "data"; }
};

inline void RunApp(AppRun& run, const std::string& script, std::vector<std::string> extra = {},
                   const std::map<std::string, std::optional<std::string>>& environment = {}) {
    std::ofstream(run.dir / "paint.script") << script;
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless",
                                     "--data-dir",      run.data().string(),
                                     "--script",        (run.dir / "paint.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    run.result = testsupport::RunProcess(args, environment);
}

// "screenshot FILE" for a picture kept in the screenshot folder; an old copy is removed.
inline std::string Screenshot(const std::string& name) {
    const std::filesystem::path file = ScreenshotDir() / name;
    std::filesystem::remove(file);
    return "screenshot " + file.string() + "\n";
}

inline engine::RgbaImage Shot(const std::string& name) {
    return ReadScreenshot(ScreenshotDir() / name);
}

// A point of the window, from its top-left corner.
struct Tap {
    int x, y;
};

inline std::string TapLine(Tap t) {
    return "tap " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n";
}
// A tap on a control by its id (tests/README.md lists them).
inline std::string TapLine(const std::string& control) {
    return "tap @" + control + "\n";
}

// A fill from the menu: the page control `page` opens, the fill tool is picked
// and `region` of the picture tapped; the screenshot `shotName` is kept.
struct FillFromMenu {
    std::string page;
    Tap region;
    std::string shotName;
    std::vector<std::string> extra;  // more options, such as the window's size
};

// Runs the fill and checks the screenshot's pixels.
inline void ExpectFillFromMenu(const FillFromMenu& fill, std::initializer_list<PixelCase> pixels) {
    AppRun run;
    RunApp(run,
           "wait 5\n" + TapLine(fill.page) + "wait 90\n" + TapLine("paint.fill") +
               TapLine(fill.region) + "wait 3\n" + Screenshot(fill.shotName) + "quit\n",
           fill.extra);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ExpectPixels(Shot(fill.shotName), pixels);
}

}  // namespace scenario
