/*
 * Works out the folder saved pictures go to, as a chain of choices in which the first usable one
 * wins. The process environment is read into a plain struct, and the choice depends only on that
 * struct, the optional data folder and the text of user-dirs.dirs, so it can be tried with made-up
 * values. Nothing here creates a folder or checks that the result exists.
 */
#include "standins/services/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Works on the text of the path alone, without looking at the disk. "/home/kid/" becomes
// "/home/kid", so both spellings compare equal; "/" has no relative part and stays as it is.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();
    return normal;
}

}  // namespace

PicturesEnvironment PicturesEnvironment::FromProcess() {
    return {Env("HOME"), Env("XDG_CONFIG_HOME")};
}

// A later usable line replaces an earlier one, and an unusable line leaves the earlier result
// standing.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(const std::string& text,
                                                             const std::string& home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines(text);
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        // The size test catches a lone quote, which would otherwise count as both the opening and
        // the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // The file's only escapes: \" and \\ (and "$HOME" at the start).
        std::string unescaped;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            unescaped += value[i];
        }
        if (unescaped.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            const std::string rest = unescaped.substr(5);
            // Refuses "$HOMEx/p", where the rest is "x/p"; a bare "$HOME" leaves an empty rest and
            // passes as home itself.
            if (!rest.empty() && rest.front() != '/') continue;
            found = std::filesystem::path(home + rest);
        } else if (!unescaped.empty() && unescaped.front() == '/') {
            found = std::filesystem::path(unescaped);
        }
    }
    return found;
}

std::filesystem::path PicturesFolder(const std::optional<std::filesystem::path>& dataDir,
                                     const PicturesEnvironment& environment) {
    if (dataDir) return *dataDir / "Pictures";
    std::filesystem::path config;
    if (!environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/')
        config = environment.xdgConfigHome;
    else if (!environment.home.empty())
        config = std::filesystem::path(environment.home) / ".config";
    if (!config.empty()) {
        std::ifstream in(config / "user-dirs.dirs");
        std::stringstream text;
        // A missing file puts nothing into text, so parsing finds no line and the ~/Pictures
        // fallback applies.
        text << in.rdbuf();
        if (auto dir = PicturesDirFromUserDirs(text.str(), environment.home)) {
            // xdg-user-dir answers the home folder for a folder set to it; a
            // gallery straight in home would scatter pictures there.
            if (Normal(*dir) != Normal(environment.home)) return *dir;
        }
    }
    if (environment.home.empty()) return {};
    return std::filesystem::path(environment.home) / "Pictures";
}

}  // namespace platform
