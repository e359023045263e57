/*
 * Turns the program's arguments into a CommandLine: options to run with, a text to show, or a
 * failure message. ParseCommandLine looks each argument up in kOptions, finds its value and lets
 * Apply check and store it; the first problem ends the parsing. CheckScene then compares the
 * chosen scene with the list it is given, and HostOptionsFor carries the options over to the Host.
 */
#include "engine/runner/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine::runner {

namespace {

// Bounds for each side of --size, both included. The message in Apply and the usage text spell out
// the same numbers, so all of them must change together.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Prefixed(const std::string& message) {
    return std::string(kProgramName) + ": " + message;
}

// Digits only, with an optional leading '-'; the whole text must be the number.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    // from_chars accepts neither leading spaces nor a plus sign, and reports empty text or a
    // number too large for int through ec. It stops quietly at the first other character, so only
    // the check of end refuses text such as 12px.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first lower-case x, so 800x600x2 leaves 600x2 as the height and is refused. Width
// and height are written only when both sides are good; on failure they keep their values.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const std::optional<int> w = WholeNumber(text.substr(0, x));
    const std::optional<int> h = WholeNumber(text.substr(x + 1));
    if (!w || !h || *w < kMinSide || *w > kMaxSide || *h < kMinSide || *h > kMaxSide) return false;
    width = *w;
    height = *h;
    return true;
}

enum class Option {
    Headless,
    Fullscreen,
    Size,
    Frames,
    DataDir,
    Script,
    Screenshot,
    Scene,
    AudioLog,
    ListControls,
    Help,
    Version
};

struct OptionSpec {
    std::string_view name;
    Option option;
    bool takesValue;
};

// A new option that takes a value also needs a case in Apply, whose default drops the value
// without a word. One without a value needs its own branch in ParseCommandLine, where whatever is
// not help, version or fullscreen counts as headless.
constexpr OptionSpec kOptions[] = {
    {"--headless", Option::Headless, false},
    {"--fullscreen", Option::Fullscreen, false},
    {"--size", Option::Size, true},
    {"--frames", Option::Frames, true},
    {"--data-dir", Option::DataDir, true},
    {"--script", Option::Script, true},
    {"--screenshot", Option::Screenshot, true},
    {"--scene", Option::Scene, true},
    {"--audio-log", Option::AudioLog, true},
    {"--list-controls", Option::ListControls, true},
    {"--help", Option::Help, false},
    {"--version", Option::Version, false},
};

// Starts from a fresh CommandLine, so options stored before the problem are not passed on.
CommandLine Failure(const std::string& message) {
    CommandLine result;
    result.action = CommandLineAction::Fail;
    result.message = Prefixed(message);
    return result;
}

// Stores one option's value; returns the problem, or an empty string.
std::string Apply(Option option, std::string_view name, const std::string& value,
                  RunOptions& options) {
    const std::string bad = std::string(name) + " must be ";
    switch (option) {
        case Option::Size:
            if (!ParseSize(value, options.width, options.height))
                return bad + "WxH with each side from 64 to 8192, not " + Quoted(value);
            break;
        case Option::Frames: {
            const std::optional<int> n = WholeNumber(value);
            if (!n || *n < 1) return bad + "a whole number of at least 1, not " + Quoted(value);
            options.frames = *n;
            break;
        }
        case Option::Scene: {
            const std::optional<int> n = WholeNumber(value);
            // Only the sign is checked here; whether the scene exists is left to CheckScene.
            if (!n || *n < 0) return bad + "a whole number of at least 0, not " + Quoted(value);
            options.scene = *n;
            break;
        }
        case Option::DataDir:
            options.dataDir = value;
            break;
        case Option::Script:
            options.scriptFile = value;
            break;
        case Option::Screenshot: {
            // Made where it is asked for, never in folders made up on the way.
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            // With an error_code, is_directory returns false instead of throwing when the folder
            // cannot be examined. A bare file name such as last.png has an empty parent path and
            // passes, as it means the current folder.
            std::error_code error;
            if (!folder.empty() && !std::filesystem::is_directory(folder, error))
                return bad + "a file in a folder that exists, not " + Quoted(value);
            options.screenshotFile = value;
            break;
        }
        case Option::AudioLog:
            options.audioLog = value;
            break;
        case Option::ListControls:
            options.controlsFile = value;
            break;
        default:
            break;
    }
    return {};
}

}  // namespace

// The size limits and defaults are written out in this text, so it has to be kept in step with the
// code by hand.
std::string UsageText() {
    return std::string("Usage: ") + kProgramName +
           " [options]\n"
           "  --headless            run without a window (offscreen drawing, no sound device)\n"
           "  --fullscreen          fill the whole screen (F11 switches while running)\n"
           "  --size WxH            window size in pixels, 64 to 8192 a side (default 1280x800)\n"
           "  --frames N            quit after N frames\n"
           "  --data-dir DIR        keep the settings and saved files in DIR\n"
           "  --script FILE         play a scenario script\n"
           "  --screenshot FILE     save the last frame as a PNG file\n"
           "  --scene N             start in scene N (default 0)\n"
           "  --audio-log FILE      write every sound the app plays to FILE, one a line\n"
           "  --list-controls FILE  write the controls on screen at the end to FILE (JSON)\n"
           "  --help                show this help\n"
           "  --version             show the version\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const size_t equals = arg.find('=');
        // Recognizes the form --size=800x600. Only the first equals sign splits, so --script=a=b
        // gives the value a=b.
        const bool joined = arg.starts_with("--") && equals != std::string::npos;
        const std::string_view name = joined ? std::string_view(arg).substr(0, equals) : arg;

        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : kOptions)
            if (s.name == name) spec = &s;
        if (!spec) {
            if (arg.starts_with("-"))
                return Failure("unknown option " + Quoted(name) + " (see --help)");
            return Failure("unexpected argument " + Quoted(arg) + " (see --help)");
        }
        if (!spec->takesValue) {
            // Even --headless= with nothing after the sign is refused, because the equals sign
            // alone makes it joined.
            if (joined) return Failure(std::string(name) + " takes no value");
            // Help and version return at once: a mistake before them is still reported, one after
            // them is never reached.
            if (spec->option == Option::Help) {
                result.action = CommandLineAction::ShowHelp;
                result.message = UsageText();
                return result;
            }
            if (spec->option == Option::Version) {
                result.action = CommandLineAction::ShowVersion;
                result.message = std::string(kProgramName) + " " + kProgramVersion + "\n";
                return result;
            }
            if (spec->option == Option::Fullscreen)
                result.options.fullscreen = true;
            else
                result.options.headless = true;
            continue;
        }

        // The value is the rest of a joined argument or the whole next argument, which ++i
        // consumes so that the loop does not read it as an option. A single dash is let through:
        // --scene -1 reaches Apply and gets the message about the allowed range. A value that
        // itself starts with two dashes needs the joined form.
        std::string value;
        if (joined) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            value = args[++i];
        }
        // An option right after another one is a forgotten value, not a file name.
        if (value.empty()) return Failure(std::string(name) + " needs a value (see --help)");
        const std::string problem = Apply(spec->option, name, value, result.options);
        if (!problem.empty()) return Failure(problem);
    }
    return result;
}

// Help, version and failure results pass through untouched, so their messages survive. The list is
// built during the search and used only when nothing matches: with scenes 0, 1 and 2, asking for 7
// reports that --scene must be one of 0, 1, 2. The scene is checked even when it was not given on
// the command line.
CommandLine CheckScene(CommandLine commandLine, const std::vector<int>& scenes) {
    if (commandLine.action != CommandLineAction::Run) return commandLine;
    const int scene = commandLine.options.scene;
    std::string list;
    for (const int index : scenes) {
        if (index == scene) return commandLine;
        list += (list.empty() ? "" : ", ") + std::to_string(index);
    }
    return Failure("--scene must be one of " + list + ", not " + Quoted(std::to_string(scene)));
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is by convention the program's own name. A null entry becomes an
    // empty string, since building a std::string from a null pointer is undefined.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return ParseCommandLine(args);
}

HostOptions HostOptionsFor(const RunOptions& options) {
    HostOptions host;
    host.width = options.width;
    host.height = options.height;
    host.headless = options.headless;
    host.fullscreen = options.fullscreen;
    // Both settings follow headless: without a window there is no screen refresh to wait for, so
    // vsync goes off and deferDrawing goes on.
    host.vsync = !options.headless;
    host.deferDrawing = options.headless;
    return host;
}

}  // namespace engine::runner
