/*
 * Locates the folder with the program's content: ProgramFolder gives a starting point,
 * ContentFolderCandidates lists places around it, and FindContentFolder takes the first that holds
 * the marker file.
 */
#include "engine/io/ContentFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}

std::vector<std::filesystem::path> ContentFolderCandidates(
    const std::filesystem::path& programFolder, const std::filesystem::path& appFolderName) {
    const std::filesystem::path parent = programFolder.parent_path();
    // For /opt/app/bin these are /opt/app/bin/content, /opt/app/share/<appFolderName> and
    // /opt/app/content, in order of preference.
    return {programFolder / "content", parent / "share" / appFolderName, parent / "content"};
}

std::optional<std::filesystem::path> FindContentFolder(
    const std::vector<std::filesystem::path>& candidates, const std::filesystem::path& marker) {
    for (const auto& folder : candidates) {
        std::error_code error;
        // The error_code form doesn't throw on a file system error; such a folder is passed over.
        if (std::filesystem::is_regular_file(folder / marker, error)) return folder;
    }
    return std::nullopt;
}

}  // namespace engine
