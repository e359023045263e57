/*
 * Runs ResolveDataFolders on real folders under a temporary directory. The environment values are
 * passed in by hand, so the process's own HOME and XDG variables play no part, and the tests check
 * both the chosen paths and the folders on disk.
 */
#include "engine/io/DataPaths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataPaths, ChoosesTheFoldersByTheXdgRules) {
    testsupport::TempDir temp;
    const std::string root = temp.path().string();
    struct Case {
        const char* name;
        std::optional<fs::path> dataDir;
        FolderEnvironment environment;
        fs::path data, cache;
    };
    // The first row sets the XDG values as well, to show that dataDir wins over them. The last two
    // rows expect the same folders, so the last one also covers folders that already exist.
    const Case cases[] = {
        {"data dir given",
         temp / "given",
         {root + "/xdg-data", root + "/xdg-cache", root + "/home"},
         temp / "given",
         temp / "given/cache"},
        {"xdg folders",
         std::nullopt,
         {root + "/xdg-data", root + "/xdg-cache", root + "/home"},
         temp / "xdg-data/tintwell-paint",
         temp / "xdg-cache/tintwell-paint"},
        {"home only",
         std::nullopt,
         {"", "", root + "/home"},
         temp / "home/.local/share/tintwell-paint",
         temp / "home/.cache/tintwell-paint"},
        {"relative xdg values are ignored",
         std::nullopt,
         {"rel/data", "rel/cache", root + "/home"},
         temp / "home/.local/share/tintwell-paint",
         temp / "home/.cache/tintwell-paint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto folders = ResolveDataFolders(c.dataDir, c.environment);
        ASSERT_TRUE(folders.ok()) << folders.error();
        EXPECT_EQ(folders->data, c.data);
        EXPECT_EQ(folders->cache, c.cache);
        EXPECT_TRUE(fs::is_directory(c.data));
        EXPECT_TRUE(fs::is_directory(c.cache));
    }
}

TEST(DataPaths, ReportsAFolderThatCannotBeMade) {
    testsupport::TempDir temp;
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // calls below.
    std::ofstream(temp / "blocker") << "a file where a folder should go";

    auto blocked = ResolveDataFolders(temp / "blocker/data", {});
    ASSERT_FALSE(blocked.ok());
    // rfind with position 0 matches just at the start, so this tests a prefix; what follows is the
    // system's own message.
    EXPECT_EQ(blocked.error().rfind(
                  "Cannot create the data folder " + (temp / "blocker/data").string() + ": ", 0),
              0u)
        << blocked.error();

    // Here the path itself is a file. create_directories already fails on it, so the text is
    // "Cannot create" and not "is not a folder".
    auto isFile = ResolveDataFolders(temp / "blocker", {});
    ASSERT_FALSE(isFile.ok());
    EXPECT_EQ(
        isFile.error().rfind("Cannot create the data folder " + (temp / "blocker").string(), 0), 0u)
        << isFile.error();

    // With no dataDir and empty values both paths stay empty, and the data folder is reported
    // because it is prepared first.
    auto nowhere = ResolveDataFolders(std::nullopt, {});
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error(),
              "Cannot find a data folder: neither the XDG variable nor HOME is set");
}

}  // namespace
}  // namespace engine
