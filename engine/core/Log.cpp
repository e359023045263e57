/*
 * Hands each log line to the live captures and then, unless silenced, to stderr. The capture list,
 * the context namer and the quiet flag are process-wide and share one mutex, which the functions
 * here take themselves before touching them. Info, Warning and Error all go through Write. LogSafe
 * stands apart: it takes no lock, and Write does not call it, so callers apply it to outside text
 * first.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Saves may log from a worker thread, so the sinks are guarded.
std::mutex& LogMutex() {
    // Built on first use, so logging also works from another file's static initialiser.
    static std::mutex mutex;
    return mutex;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
std::function<std::string(const SceneObject*)>& ContextNamer() {
    static std::function<std::string(const SceneObject*)> namer;
    return namer;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const SceneObject* context) {
    std::lock_guard lock(LogMutex());
    // Captures come before the quiet check, so SetQuiet hides only the stderr line. The context is
    // stored as a bare pointer, which does not keep the object alive.
    for (LogCapture* capture : Captures())
        capture->entries_.push_back({level, std::string(message), context});
    if (Quiet()) return;
    std::string where;
    // The namer runs with the log mutex held, and std::mutex is not recursive, so a namer must not
    // log.
    if (context && ContextNamer()) where = " (" + ContextNamer()(context) + ")";
    std::fprintf(stderr, "[%s] %.*s%s\n", ToString(level), int(message.size()), message.data(),
                 where.c_str());
}

void Log::SetContextNamer(std::function<std::string(const SceneObject*)> namer) {
    std::lock_guard lock(LogMutex());
    ContextNamer() = std::move(namer);
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(LogMutex());
    Quiet() = quiet;
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    // The list holds this object's address, which is why captures cannot be copied.
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& all = Captures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Reads lock too: a worker thread may log while a test reads.
std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(LogMutex());
    std::vector<std::string> out;
    for (const LogEntry& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    entries_.clear();
}

bool LogCapture::Contains(std::string_view message) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

std::string LogSafe(std::string_view text, size_t maxBytes) {
    static const char kHex[] = "0123456789ABCDEF";
    const bool cut = text.size() > maxBytes;
    if (cut) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back to a character's
        // first byte. With "abcd" plus a two-byte character and a limit of 5, text[5] is a
        // continuation byte and end becomes 4.
        size_t end = maxBytes;  // not inside a character
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    std::string out;
    out.reserve(text.size() + 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash keeps a literal \x0A in the text distinct from an escaped line
        // feed. Bytes from 0x80 up pass unchanged, which preserves UTF-8.
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace engine
