#pragma once

#include <chrono>

#include "timers/LocalClock.h"

namespace PlenkoGames::TimeManager {

// The local clock stands still until the test moves it on. It starts on a
// whole second, as the timers store their start.
class HeldClock {
public:
    HeldClock() : now_(std::chrono::floor<std::chrono::seconds>(LocalNow())) {
        SetLocalClock([this] { return now_; });
    }
    ~HeldClock() { SetLocalClock(nullptr); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;
    void Advance(std::chrono::milliseconds by) { now_ += by; }

private:
    LocalTime now_;
};

}  // namespace PlenkoGames::TimeManager
