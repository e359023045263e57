/*
 * Checks what a LogCapture records and for how long, and how LogSafe escapes and cuts text. The
 * capture tests log through the real Log functions and read the lines back, while the last test
 * calls LogSafe directly on a table of cases.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CaptureRecordsLevelsAndExactMessagesInOrder) {
    LogCapture capture;
    Log::Info("first");
    Log::Warning("second");
    Log::Error("third");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(capture.Messages(LogLevel::Warning), (std::vector<std::string>{"second"}));
    EXPECT_EQ(capture.Entries()[2].level, LogLevel::Error);
}

TEST(Log, CaptureStopsRecordingWhenDestroyed) {
    LogCapture outer;
    {
        // Both captures are registered here, so each gets the first line. The inner one
        // unregisters as its scope ends, and the next line reaches only the outer.
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"both", "outer only"}));
}

TEST(Log, OutsideTextIsEscapedAndCutSoItCannotForgeLines) {
    struct Case {
        const char* name;
        std::string text;
        size_t maxBytes;
        std::string expected;
    };
    // The explicit string lengths matter for the NUL case: a plain literal would end at the
    // embedded NUL.
    const Case cases[] = {
        {"plain", "https://example.org/a?b=c", 200, "https://example.org/a?b=c"},
        {"line breaks", "a\r\n[error] forged", 200, "a\\x0D\\x0A[error] forged"},
        {"controls, DEL and backslash", std::string("\x01\x1F\x7F\\", 4), 200,
         "\\x01\\x1F\\x7F\\x5C"},
        {"NUL", std::string("a\0b", 3), 200, "a\\x00b"},
        {"cut", "abcdefgh", 5, "abcde..."},
        // "é" is two bytes: the cut goes before it, not through it.
        {"cut before a character", "abcd\xC3\xA9", 5, "abcd..."},
        {"UTF-8 kept", "caf\xC3\xA9", 200, "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogSafe(c.text, c.maxBytes), c.expected);
    }
    // Uses the default limit: of 1000 bytes, 200 are kept and the dots follow.
    EXPECT_EQ(LogSafe(std::string(1000, 'x')), std::string(kMaxLoggedOutsideText, 'x') + "...");
}

}  // namespace engine
