#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace PlenkoGames::TimeManager {

// A reading of the local wall clock, without a time zone: what the device's
// clock shows. Differences between two readings are plain wall-clock spans.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The local clock now; tests replace it with SetLocalClock.
LocalTime LocalNow();
// nullptr goes back to the real clock.
void SetLocalClock(std::function<LocalTime()> clock);

// How the current culture writes a date and time in its general form: short
// date, one space, long time, whole seconds. The pattern uses dd, MM, yyyy, HH,
// mm and ss; every other character stands for itself.
struct DateCulture {
    std::string name;
    std::string pattern;

    static const DateCulture& Invariant();  // "MM/dd/yyyy HH:mm:ss"
    static const DateCulture& Current();
    // Replaces the current culture (the device's language setting changed).
    static void SetCurrent(DateCulture culture);
};

// The time to the whole second, written in the culture's pattern.
std::string FormatLocalTime(LocalTime time, const DateCulture& culture);
// The text read back with the culture's pattern: every field present, in range
// and the whole text used; anything else is nullopt.
std::optional<LocalTime> ParseLocalTime(std::string_view text, const DateCulture& culture);

}  // namespace PlenkoGames::TimeManager
