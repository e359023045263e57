/*
 * Hands web addresses and folders to the desktop's xdg-open. OpenUrl and OpenFolder check their
 * argument first and call the spawner only when it passes, so a refusal starts no program; both
 * log a warning for a refusal and for a failed start. The spawner is a parameter, which lets a
 * caller record the arguments instead of starting a process.
 */
#include "standins/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/io/Background.h"
#ifdef __EMSCRIPTEN__
#include "standins/services/web/BrowserTab.h"
#endif

extern char** environ;

namespace platform {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The prefix must be given in lower case. An address equal to the prefix fails too, so "market:"
// alone is refused.
bool StartsWithLower(const std::string& url, const std::string& prefix) {
    return url.size() > prefix.size() && Lower(url.substr(0, prefix.size())) == prefix;
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
    // A web page starts no programs: the address xdg-open would show opens in
    // a tab of its own.
    return argv.size() == 2 && argv[0] == "xdg-open" && OpenInNewTab(argv[1]);
#else
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers lead into argv's own strings, which outlive the spawn call; the null entry
    // added after them ends the list, as posix_spawnp requires.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reaps the opener when it ends; without a thread to spare it is left to
    // the system, which reaps it when the app ends.
    engine::TryRunInBackground([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    });
    return true;
#endif
}

bool IsAllowedUrl(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    if (StartsWithLower(url, "market:")) return true;
    if (!StartsWithLower(url, "https://")) return false;
    const std::string rest = url.substr(8);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, hostEnd);
    return !host.empty() && host.find('@') == std::string::npos;
}

bool OpenUrl(const engine::GrownUpPass&, const std::string& url, const Spawner& spawn) {
    if (!IsAllowedUrl(url)) {
        engine::Log::Warning("Refused to open an address that is not https: or market: (" +
                             engine::LogSafe(url, 80) + ")");
        return false;
    }
    if (!spawn({"xdg-open", url})) {
        engine::Log::Warning("Could not start xdg-open for " + engine::LogSafe(url));
        return false;
    }
    return true;
}

bool OpenFolder(const engine::GrownUpPass&, const std::filesystem::path& folder,
                const Spawner& spawn) {
    std::error_code ec;
    // The error_code overload gives false for a path that cannot be examined, instead of throwing.
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) {
        engine::Log::Warning("Not opening " + folder.string() + ": not a folder");
        return false;
    }
    if (!spawn({"xdg-open", folder.string()})) {
        engine::Log::Warning("Could not start xdg-open for " + folder.string());
        return false;
    }
    return true;
}

}  // namespace platform
