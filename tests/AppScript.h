#pragma once

// Running the headless app on a scenario script, for the scenario tests.

#include <filesystem>
#include <fstream>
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

inline void RunApp(AppRun& run, const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(run.dir / "paint.script") << script;
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless",
                                     "--data-dir",      run.data().string(),
                                     "--script",        (run.dir / "paint.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    run.result = testsupport::RunProcess(args);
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

}  // namespace scenario
