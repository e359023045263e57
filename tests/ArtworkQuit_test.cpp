// Leaving the app while painting: the headless app (debug scene 4) paints a dab
// every frame and never saves on its own; after it quits, reopening the page
// must show every dab.
#include <gtest/gtest.h>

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

TEST(ArtworkQuit, QuittingWhilePaintingKeepsEveryDab) {
    testsupport::TempDir dir;
    const std::string data = (dir / "data").string();
    const auto run = [&](const char* frames) {
        return testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--scene", "4", "--size",
                                        "320x200", "--frames", frames, "--data-dir", data});
    };

    const testsupport::ProcessResult painting = run("30");
    ASSERT_EQ(painting.exitCode, 0) << painting.err;
    const std::vector<std::string> said = Lines(painting.out);
    ASSERT_EQ(said.size(), 31u) << painting.out;
    ASSERT_EQ(said.front().rfind("loaded ", 0), 0u);
    const std::string last = said.back();
    ASSERT_EQ(last.rfind("painted ", 0), 0u);
    EXPECT_NE(said.front().substr(7), last.substr(8));

    const testsupport::ProcessResult reopened = run("1");
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
    const std::vector<std::string> again = Lines(reopened.out);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), "loaded " + last.substr(8));
}

}  // namespace
