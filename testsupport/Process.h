#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/TempDir.h"

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    int signal = 0;     // the signal that ended it, if any
    long peakKiB = 0;   // its peak resident memory (VmHWM)
    std::string out;
    std::string err;
};

// Runs a program to completion with its output captured. `environment`
// entries are set (a nullopt value removes the variable) on top of this
// process's environment.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::optional<std::string>>& environment = {});

// A program running beside the test: its output is read line by line as it
// comes, its errors are kept in a file, and it can be killed at any moment.
class RunningProcess {
public:
    explicit RunningProcess(const std::vector<std::string>& args);
    ~RunningProcess();  // kills it if it still runs
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of its output without the line break; nullopt once the
    // output has ended.
    std::optional<std::string> ReadLine();
    // SIGKILL, then waits for it to end.
    void Kill();
    // Waits for it to end; the exit code, or -1 when a signal ended it.
    int Wait();
    std::string Errors() const;

private:
    int pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
    std::string buffered_;
    TempDir scratch_;
    std::filesystem::path errFile_;
};

}  // namespace testsupport
