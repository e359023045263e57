#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/GrownUpPass.h"

namespace platform {

// Starts a program with this argument vector and does not wait for it; false
// when it could not be started. Never through a shell.
using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

// posix_spawnp; the child is reaped in the background.
bool SpawnDetached(const std::vector<std::string>& argv);

// Only https: addresses with a host and market: addresses, the scheme in any
// case; nothing with spaces or control characters anywhere.
bool IsAllowedUrl(const std::string& url);

// Opens an allowed address with xdg-open; anything else is refused with a
// warning and never reaches a program. Only behind the parental gate.
bool OpenUrl(const engine::GrownUpPass& pass, const std::string& url,
             const Spawner& spawn = SpawnDetached);

// Shows an existing folder of ours in the file manager (xdg-open). Only
// behind the parental gate.
bool OpenFolder(const engine::GrownUpPass& pass, const std::filesystem::path& folder,
                const Spawner& spawn = SpawnDetached);

}  // namespace platform
