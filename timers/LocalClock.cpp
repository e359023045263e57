/*
 * Supplies the local wall-clock time and turns it into text and back by a culture's pattern. The
 * clock override and the current culture are process-wide statics without a lock. Formatting and
 * parsing walk the pattern through the same field lookup, so text written with a culture that has
 * all six fields reads back to the same whole second.
 */
#include "timers/LocalClock.h"

#include <ctime>

namespace PlenkoGames::TimeManager {
namespace {

using namespace std::chrono;

std::function<LocalTime()>& ClockOverride() {
    static std::function<LocalTime()> clock;
    return clock;
}

DateCulture& CurrentCulture() {
    static DateCulture culture = DateCulture::Invariant();
    return culture;
}

struct Field {
    char letter;
    int digits;
};

// The pattern field starting at position i, if one does.
std::optional<Field> FieldAt(std::string_view pattern, size_t i) {
    // A field counts only at its full width, so a lone "d" or "yy" is literal text. Case tells
    // month "MM" from minute "mm".
    for (Field f : {Field{'y', 4}, Field{'M', 2}, Field{'d', 2}, Field{'H', 2}, Field{'m', 2},
                    Field{'s', 2}}) {
        if (pattern.substr(i, size_t(f.digits)) == std::string(size_t(f.digits), f.letter))
            return f;
    }
    return std::nullopt;
}

}  // namespace

LocalTime LocalNow() {
    if (ClockOverride()) return ClockOverride()();
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // Adding the zone's offset to the UTC count makes it read as local time: at UTC+2 the offset
    // is 7200 s, so 10:00 UTC becomes 12:00. The milliseconds are kept.
    return LocalTime{duration_cast<milliseconds>(now.time_since_epoch()) +
                     milliseconds(seconds(local.tm_gmtoff))};
}

void SetLocalClock(std::function<LocalTime()> clock) {
    ClockOverride() = std::move(clock);
}

const DateCulture& DateCulture::Invariant() {
    static const DateCulture invariant{"Invariant", "MM/dd/yyyy HH:mm:ss"};
    return invariant;
}

const DateCulture& DateCulture::Current() {
    return CurrentCulture();
}

void DateCulture::SetCurrent(DateCulture culture) {
    CurrentCulture() = std::move(culture);
}

std::string FormatLocalTime(LocalTime time, const DateCulture& culture) {
    // floor rounds towards the past even before 1970, so the time of day left over is never
    // negative.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    std::string out;
    const std::string& p = culture.pattern;
    for (size_t i = 0; i < p.size();) {
        const std::optional<Field> field = FieldAt(p, i);
        if (!field) {
            out += p[i++];
            continue;
        }
        int value = 0;
        switch (field->letter) {
            case 'y':
                value = int(date.year());
                break;
            case 'M':
                value = int(unsigned(date.month()));
                break;
            case 'd':
                value = int(unsigned(date.day()));
                break;
            case 'H':
                value = int(clock.hours().count());
                break;
            case 'm':
                value = int(clock.minutes().count());
                break;
            default:
                value = int(clock.seconds().count());
                break;
        }
        std::string digits = std::to_string(value);
        if (digits.size() < size_t(field->digits))
            digits.insert(0, size_t(field->digits) - digits.size(), '0');
        out += digits;
        i += size_t(field->digits);
    }
    return out;
}

std::optional<LocalTime> ParseLocalTime(std::string_view text, const DateCulture& culture) {
    // -1 marks a field not seen yet. A pattern that lacks one of the six, such as a date without a
    // time, therefore makes every parse fail.
    int values[6] = {-1, -1, -1, -1, -1, -1};  // y M d H m s
    const std::string_view letters = "yMdHms";
    const std::string& p = culture.pattern;
    size_t at = 0;
    for (size_t i = 0; i < p.size();) {
        const std::optional<Field> field = FieldAt(p, i);
        if (!field) {
            if (at >= text.size() || text[at] != p[i]) return std::nullopt;
            ++at, ++i;
            continue;
        }
        int value = 0;
        // Fields have a fixed width: for "MM/", the text "3/" fails at the slash, while "03/"
        // gives 0 * 10 + 3 = 3.
        for (int k = 0; k < field->digits; ++k, ++at) {
            if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
            value = value * 10 + (text[at] - '0');
        }
        values[letters.find(field->letter)] = value;
        i += size_t(field->digits);
    }
    if (at != text.size()) return std::nullopt;
    for (int v : values)
        if (v < 0) return std::nullopt;
    const year_month_day date{year{values[0]}, month{unsigned(values[1])},
                              day{unsigned(values[2])}};
    // Digits alone still allow dates such as 30 February or month 00, which ok() rejects. This
    // must come before the conversion to days.
    if (!date.ok() || values[3] > 23 || values[4] > 59 || values[5] > 59) return std::nullopt;
    return LocalTime{local_days{date}.time_since_epoch()} + hours{values[3]} + minutes{values[4]} +
           seconds{values[5]};
}

}  // namespace PlenkoGames::TimeManager
