#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct PicturesEnvironment {
    std::string home;
    std::string xdgConfigHome;

    static PicturesEnvironment FromProcess();
};

// The user's pictures folder as `xdg-user-dir PICTURES` finds it: the
// XDG_PICTURES_DIR line of user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config),
// "$HOME/..." or an absolute path; otherwise ~/Pictures. A run with a data
// folder of its own keeps its pictures in <data>/Pictures. Empty when there is
// no home either.
std::filesystem::path PicturesFolder(const std::optional<std::filesystem::path>& dataDir,
                                     const PicturesEnvironment& environment);

// The value of the XDG_PICTURES_DIR line of a user-dirs.dirs text, expanded;
// nullopt without a usable one.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(const std::string& text,
                                                             const std::string& home);

}  // namespace platform
