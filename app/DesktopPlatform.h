#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/DataPaths.h"

namespace app {

inline constexpr const char* kProductName = "Tintwell Paint";
inline constexpr const char* kPackageId = "com.plenkogames.tintwellpaint";

// Installs the desktop's stand-ins as the export platform: the gallery in the
// pictures folder (inside the data folder for --data-dir runs), the share
// sheet with its dialog, the URL opener behind the parental gate (also for
// the ads' links), the toast and the sound effects, and the system's printers
// and PDF maker (printing/).
void InstallDesktopPlatform(const engine::DataFolders& folders,
                            const std::optional<std::filesystem::path>& dataDir);

}  // namespace app
