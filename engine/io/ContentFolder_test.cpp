/*
 * Checks that the program's own folder can be found, and that the content search returns the
 * earliest candidate holding a marker file, using a folder tree built in a temporary folder.
 */
#include "engine/io/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, ProgramFolderHoldsThisTest) {
    const fs::path folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The test binary serves as the landmark here, so its build target has to keep this name.
    EXPECT_TRUE(fs::is_regular_file(folder / "engine_io_tests"));
}

TEST(ContentFolder, TheFirstCandidateHoldingTheMarkerWins) {
    testsupport::TempDir temp;
    const fs::path bin = temp / "prefix/bin";
    const auto candidates = ContentFolderCandidates(bin, "tintwell-paint");
    ASSERT_EQ(candidates,
              (std::vector<fs::path>{bin / "content", temp / "prefix/share/tintwell-paint",
                                     temp / "prefix/content"}));
    EXPECT_EQ(FindContentFolder(candidates, "pages/pages.txt"), std::nullopt);

    auto place = [](const fs::path& folder) {
        fs::create_directories(folder / "pages");
        std::ofstream(folder / "pages/pages.txt") << "page_cat\n";
    };
    fs::create_directories(bin / "content");  // a folder without the marker does not count
    // Markers are placed from the last candidate to the first, so each new one must take over from
    // the folder found before it. Placing them in search order would leave the result unchanged
    // and prove nothing about precedence.
    place(temp / "prefix/content");
    EXPECT_EQ(FindContentFolder(candidates, "pages/pages.txt"), temp / "prefix/content");
    place(temp / "prefix/share/tintwell-paint");
    EXPECT_EQ(FindContentFolder(candidates, "pages/pages.txt"),
              temp / "prefix/share/tintwell-paint");
    place(bin / "content");
    EXPECT_EQ(FindContentFolder(candidates, "pages/pages.txt"), bin / "content");
}

}  // namespace
}  // namespace engine
