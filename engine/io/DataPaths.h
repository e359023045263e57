#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Result.h"

namespace engine {

// The environment values the folder rules depend on, read once so tests can
// supply their own.
struct FolderEnvironment {
    std::string xdgDataHome;
    std::string xdgCacheHome;
    std::string home;

    static FolderEnvironment FromProcess();
};

struct DataFolders {
    std::filesystem::path data;   // settings store and saved files
    std::filesystem::path cache;  // anything that can be rebuilt
};

inline constexpr const char* kAppFolderName = "tintwell-paint";

// The data folder is dataDir when given (the cache then lives inside it, so a
// run with --data-dir touches nothing else), else $XDG_DATA_HOME/tintwell-paint,
// else ~/.local/share/tintwell-paint; the cache folder likewise under
// $XDG_CACHE_HOME or ~/.cache. Relative XDG values are ignored, as the XDG rules
// say. Both folders are created if missing. A data folder that cannot be
// found or created is an error whose text names it; one that cannot be
// written, or a cache folder that cannot be made, is a warning, and the app
// goes on (the store then shows what it holds, read-only).
Result<DataFolders> ResolveDataFolders(const std::optional<std::filesystem::path>& dataDir,
                                       const FolderEnvironment& environment);

}  // namespace engine
