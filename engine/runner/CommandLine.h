#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace engine::runner {

inline constexpr const char* kProgramName = "tintwell-paint";
inline constexpr const char* kProgramVersion = "0.1.0";

struct RunOptions {
    bool headless = false;
    bool fullscreen = false;  // F11 switches while running
    int width = 1280, height = 800;
    std::optional<int> frames;  // quit after this many frames
    std::string dataDir;        // empty: the user's data folder
    std::string scriptFile;
    std::string screenshotFile;  // PNG of the last frame
    int scene = 0;
    std::string audioLog;      // every sound asked for, one line each
    std::string controlsFile;  // the controls on screen at the end, as JSON
};

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Fail };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    RunOptions options;
    // Fail: the one-line message for stderr; ShowHelp/ShowVersion: the text for stdout.
    std::string message;

    // 0 for run, help and version; 2 for a bad command line.
    int ExitCode() const { return action == CommandLineAction::Fail ? 2 : 0; }
};

// Parses the arguments after the program name. Options take their value as
// the next argument or after '=' (--size=640x480); a later repeat wins.
// --help and --version answer at once, whatever follows them.
// Messages look like `tintwell-paint: unknown option "--foo" (see --help)`.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Fails a run whose --scene is not one of `scenes` (the app's registered
// indices); any other command line comes back as it was.
CommandLine CheckScene(CommandLine commandLine, const std::vector<int>& scenes);

std::string UsageText();

HostOptions HostOptionsFor(const RunOptions& options);

}  // namespace engine::runner
