#include "app/painting/ScreenSounds.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SoundThrottle, LetsOneSoundThroughPerInterval) {
    struct Case {
        float now;
        bool allowed;
    };
    // The interval counts from the last sound let through, not from the last ask.
    const Case cases[] = {{0, true},     {0.1f, false}, {0.29f, false}, {0.3f, true},
                          {0.5f, false}, {0.61f, true}, {5, true}};
    SoundThrottle throttle(0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(throttle.Allow(c.now), c.allowed);
    }
}

}  // namespace
}  // namespace app
