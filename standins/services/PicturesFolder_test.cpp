/*
 * Checks the parser on literal file texts and the choice of folder against a temporary directory,
 * with a made-up environment passed in, so the settings of the machine running the tests play no
 * part.
 */
#include "standins/services/PicturesFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/TempDir.h"

namespace platform {
namespace {

TEST(PicturesFolder, ReadsThePicturesLineOfUserDirs) {
    // The refused rows expect nullopt rather than a guess, since the fallback is the caller's to
    // choose.
    const struct {
        const char* name;
        const char* text;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"home relative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/kid/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
        {"among others, comments",
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"$HOME/Fotos\"\r\n",
         "/home/kid/Fotos"},
        {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/kid/My \"Pics\""},
        {"relative refused", "XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"unquoted refused", "XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
        {"$HOMEx refused", "XDG_PICTURES_DIR=\"$HOMEx/p\"\n", std::nullopt},
        {"commented out", "#XDG_PICTURES_DIR=\"/srv/pics\"\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PicturesDirFromUserDirs(c.text, "/home/kid"), c.expected);
    }
}

TEST(PicturesFolder, FallsBackToPicturesInHomeAndKeepsDataDirRunsInside) {
    testsupport::TempDir dir;
    const std::string home = (dir / "home").string();
    // No user-dirs.dirs exists below this home, so the lookup yields nothing and the plain
    // fallback answers.
    EXPECT_EQ(PicturesFolder(std::nullopt, {home, ""}), dir / "home" / "Pictures");
    EXPECT_EQ(PicturesFolder(dir / "data", {home, ""}), dir / "data" / "Pictures");
    EXPECT_EQ(PicturesFolder(std::nullopt, {"", ""}), std::filesystem::path());

    std::filesystem::create_directories(dir / "config");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // PicturesFolder reads it.
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(PicturesFolder(std::nullopt, {home, (dir / "config").string()}),
              std::filesystem::path(home + "/Bilder"));
    // A pictures folder set to home itself means "none".
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
    // "$HOME/" expands to home with a trailing slash, which equals home once normalised, so the
    // fallback is taken.
    EXPECT_EQ(PicturesFolder(std::nullopt, {home, (dir / "config").string()}),
              dir / "home" / "Pictures");
}

}  // namespace
}  // namespace platform
