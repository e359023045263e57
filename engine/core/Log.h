#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    const SceneObject* context = nullptr;  // the object the line is about, if any
};

// The app's log: fixed messages at three levels, optionally about a scene object.
// Lines go to stderr; a LogCapture in scope also records them so tests can check
// the exact text.
class Log {
public:
    static void Info(std::string_view message, const SceneObject* context = nullptr);
    static void Warning(std::string_view message, const SceneObject* context = nullptr);
    static void Error(std::string_view message, const SceneObject* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const SceneObject* context);

    // Turns the context object into a name for the printed line; the scene graph
    // installs this so the log itself needs no scene types.
    // hook: Log::SetContextNamer
    static void SetContextNamer(std::function<std::string(const SceneObject*)> namer);
    // Silences stderr output (captures still record); used by noisy tests.
    static void SetQuiet(bool quiet);
};

// Records every log line written while it is alive (nested captures all record).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // The messages only, in order, for exact comparisons in tests.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

const char* ToString(LogLevel level);

// Longest piece of outside text (an address, a title) that a log line quotes.
inline constexpr size_t kMaxLoggedOutsideText = 200;

// Outside text made safe to quote in a log line: control characters, DEL and
// backslashes become \xNN, so no text can break or forge a line, and text
// past `maxBytes` is cut with "..." after it.
std::string LogSafe(std::string_view text, size_t maxBytes = kMaxLoggedOutsideText);

}  // namespace engine
