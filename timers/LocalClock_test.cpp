/*
 * Checks that clock times turn into text and back under a given culture's pattern, and that text
 * outside the pattern is refused. One table drives writing and reading together, so each expected
 * text is also parsed again; the second table holds texts that must give no value at all.
 */
#include "timers/LocalClock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using PlenkoGames::TimeManager::DateCulture;
using PlenkoGames::TimeManager::FormatLocalTime;
using PlenkoGames::TimeManager::LocalTime;
using PlenkoGames::TimeManager::ParseLocalTime;

// The time of day is added to local midnight of the date, so no time zone enters the expected
// values.
LocalTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    return LocalTime{local_days{year{y} / mo / d}.time_since_epoch()} + hours{h} + minutes{mi} +
           seconds{s} + milliseconds{ms};
}

const DateCulture kGerman{"de-DE", "dd.MM.yyyy HH:mm:ss"};

TEST(LocalClock, WritesWholeSecondsInTheCulturesPattern) {
    struct Case {
        const char* name;
        LocalTime time;
        const DateCulture& culture;
        const char* text;
    };
    const Case cases[] = {
        {"invariant", At(2026, 12, 25, 11, 8, 40, 999), DateCulture::Invariant(),
         "12/25/2026 11:08:40"},
        {"padded fields", At(2027, 1, 2, 3, 4, 5), DateCulture::Invariant(), "01/02/2027 03:04:05"},
        {"day first", At(2026, 3, 9, 23, 59, 59, 500), kGerman, "09.03.2026 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatLocalTime(c.time, c.culture), c.text);
        // The text carries no fraction, so reading it back gives the start of the second:
        // 11:08:40.999 returns as 11:08:40.
        EXPECT_EQ(ParseLocalTime(c.text, c.culture), floor<seconds>(c.time));
    }
}

TEST(LocalClock, TextThatDoesNotFitThePatternIsNotADate) {
    struct Case {
        const char* text;
        const DateCulture& culture;
    };
    const Case cases[] = {
        {"12/25/2026 11:08:40", kGerman},  // written before the culture changed
        {"25.12.2026 11:08:40", DateCulture::Invariant()},
        {"02/30/2026 10:00:00", DateCulture::Invariant()},  // no such day
        {"12/25/2026 24:00:00", DateCulture::Invariant()},
        {"12/25/2026 11:60:00", DateCulture::Invariant()},
        {"12/25/2026 11:08:4", DateCulture::Invariant()},
        {"12/25/2026 11:08:40 ", DateCulture::Invariant()},
        {"12/25/2026 11:08:4x", DateCulture::Invariant()},
        {"", DateCulture::Invariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty optional is required, not a nearest valid date or a partial result.
        EXPECT_EQ(ParseLocalTime(c.text, c.culture), std::nullopt);
    }
}

}  // namespace
