#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    int signal = 0;     // the signal that ended it, if any
    std::string out;
    std::string err;
};

// Runs a program to completion with its output captured. `environment`
// entries are set (a nullopt value removes the variable) on top of this
// process's environment.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::optional<std::string>>& environment = {});

}  // namespace testsupport
