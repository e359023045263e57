#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The folder holding the running program; empty when the system does not say.
std::filesystem::path ProgramFolder();

// Where a program in `programFolder` looks for its content, in order: a
// "content" folder beside it (the program and its content copied as one
// folder), <prefix>/share/<appFolderName> for a program installed in
// <prefix>/bin, and the build tree's "content" folder one level up. Relative to
// the program, so that nothing depends on where it was built.
std::vector<std::filesystem::path> ContentFolderCandidates(
    const std::filesystem::path& programFolder, const std::filesystem::path& appFolderName);

// The first candidate that holds `marker` (a path relative to the folder).
std::optional<std::filesystem::path> FindContentFolder(
    const std::vector<std::filesystem::path>& candidates, const std::filesystem::path& marker);

}  // namespace engine
