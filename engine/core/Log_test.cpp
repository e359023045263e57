/*
 * Checks that a capture keeps level, text and order, and that it records only during its own
 * lifetime.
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
        // Both captures are registered here, so "both" lands in each; after the inner scope
        // closes, only the outer one gets the next line.
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"both", "outer only"}));
}

}  // namespace engine
