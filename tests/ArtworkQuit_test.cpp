// Leaving the app while painting: the headless app (debug scene 5) paints a dab
// every frame and never saves on its own. Closing the window, or going to the
// background and then being ended by the system, must keep every dab painted
// until then.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ArtworkQuit : public ::testing::Test {
protected:
    std::vector<std::string> Args(const std::string& script) {
        const std::string file = (dir / "run.script").string();
        std::ofstream(file) << script;
        return {TINTWELL_APP_PATH, "--headless", "--scene",    "5",
                "--size",          "320x200",    "--data-dir", (dir / "data").string(),
                "--script",        file};
    }
    // What the page shows when the app is started again.
    std::string Reopened() {
        const testsupport::ProcessResult run = testsupport::RunProcess(Args("quit\n"));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> said = Lines(run.out);
        return said.empty() ? "" : said.front();
    }
    testsupport::TempDir dir;
};

TEST_F(ArtworkQuit, ClosingTheWindowWhilePaintingKeepsEveryDab) {
    const testsupport::ProcessResult painting = testsupport::RunProcess(Args("wait 20\nclose\n"));
    ASSERT_EQ(painting.exitCode, 0) << painting.err;
    const std::vector<std::string> said = Lines(painting.out);
    ASSERT_GE(said.size(), 4u) << painting.out;
    ASSERT_EQ(said.front().rfind("loaded ", 0), 0u);
    // The frame of the close still paints; the state is kept after it.
    const std::string last = said[said.size() - 2];
    ASSERT_EQ(last.rfind("painted ", 0), 0u) << painting.out;
    EXPECT_EQ(said.back(), "kept " + last.substr(8));
    EXPECT_NE(said.front().substr(7), last.substr(8));

    EXPECT_EQ(Reopened(), "loaded " + last.substr(8));
}

TEST_F(ArtworkQuit, TheBackgroundKeepsTheArtworkWhenTheSystemEndsTheApp) {
    testsupport::RunningProcess app(Args("wait 10\nbackground\nwait 100000\n"));
    ASSERT_TRUE(app.Started());
    std::string painted, kept;
    while (kept.empty()) {
        const std::optional<std::string> line = app.ReadLine();
        ASSERT_TRUE(line) << app.Errors();
        if (line->rfind("painted ", 0) == 0) painted = line->substr(8);
        if (line->rfind("kept ", 0) == 0) kept = line->substr(5);
    }
    EXPECT_EQ(kept, painted) << "the frame that went to the background is kept whole";
    // It goes on painting for a while; then the system ends it without warning.
    for (int more = 0; more < 5; ++more) ASSERT_TRUE(app.ReadLine());
    app.Kill();

    EXPECT_EQ(Reopened(), "loaded " + kept);
}

}  // namespace
