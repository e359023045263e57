#pragma once

// What left the app in a scenario run: a stand-in `xdg-open`, first on the
// PATH the app gets, writes its arguments to a file, one call a line. The
// app starts it exactly as it would start the real one.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/TempDir.h"

namespace scenario {

class OpenedOutside {
public:
    OpenedOutside() {
        std::filesystem::create_directories(dir_ / "bin");
        const std::filesystem::path opener = dir_ / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << Log().string() << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    // The environment of an app run that opens through the stand-in.
    std::map<std::string, std::optional<std::string>> Environment() const {
        const char* path = std::getenv("PATH");
        return {{"PATH", (dir_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")}};
    }

    // Each call's arguments; waits up to two seconds for `expected` calls,
    // since the app does not wait for the programs it starts.
    std::vector<std::string> Calls(size_t expected) const {
        std::vector<std::string> lines;
        for (int i = 0; i < 200; ++i) {
            lines.clear();
            std::ifstream in(Log());
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            if (lines.size() >= expected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return lines;
    }

private:
    std::filesystem::path Log() const { return dir_ / "opened.txt"; }
    testsupport::TempDir dir_;
};

}  // namespace scenario
