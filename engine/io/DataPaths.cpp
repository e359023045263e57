#include "engine/io/DataPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables come out alike, and BaseFolder skips both.
    return value ? value : "";
}

// An XDG base folder, or the fallback under home; empty when neither is usable.
std::filesystem::path BaseFolder(const std::string& xdgValue, const std::string& home,
                                 const char* fallbackUnderHome) {
    if (!xdgValue.empty() && xdgValue.front() == '/') return xdgValue;
    if (!home.empty()) return std::filesystem::path(home) / fallbackUnderHome;
    return {};
}

Result<std::filesystem::path> Prepare(const std::filesystem::path& folder, const char* what) {
    if (folder.empty()) {
        return Error{std::string("Cannot find a ") + what +
                     " folder: neither the XDG variable nor HOME is set"};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Error{std::string("Cannot create the ") + what + " folder " + folder.string() +
                     ": " + error.message()};
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return Error{std::string("The ") + what + " folder " + folder.string() +
                     " is not a folder"};
    }
    // A folder that is there but cannot be written is used as it stands: the
    // settings store then opens read-only and says so on screen.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        Log::Warning(std::string("Cannot write to the ") + what + " folder " + folder.string() +
                     ": " + std::strerror(errno) + "; nothing will be kept there");
    }
    return folder;
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess() {
    // The order must match the fields of FolderEnvironment; all are strings, so a swap would still
    // compile.
    return {Env("XDG_DATA_HOME"), Env("XDG_CACHE_HOME"), Env("HOME")};
}

Result<DataFolders> ResolveDataFolders(const std::optional<std::filesystem::path>& dataDir,
                                       const FolderEnvironment& environment) {
    std::filesystem::path data, cache;
    if (dataDir) {
        data = *dataDir;
        cache = data / "cache";
    } else {
        data = BaseFolder(environment.xdgDataHome, environment.home, ".local/share");
        cache = BaseFolder(environment.xdgCacheHome, environment.home, ".cache");
        if (!data.empty()) data /= kAppFolderName;
        if (!cache.empty()) cache /= kAppFolderName;
    }
    auto preparedData = Prepare(data, "data");
    if (!preparedData) return Error{preparedData.error()};
    // Without a cache only sharing fails, and it says so when asked.
    auto preparedCache = Prepare(cache, "cache");
    if (!preparedCache) Log::Warning(preparedCache.error());
    return DataFolders{*preparedData, cache};
}

}  // namespace engine
