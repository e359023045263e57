#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::BeginFrame(double realDeltaSeconds) {
    const double real = std::max(0.0, realDeltaSeconds);
    realtime_ += real;
    unscaledDeltaTime_ = std::min(real, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool FrameClock::NextFixedStep() {
    // The tolerance absorbs rounding in the summed frame times (three frames of
    // 1/60 s are one fixed step of 0.05, not 0.0499999).
    constexpr double kTolerance = 1e-9;
    if (fixedTime_ + fixedDeltaTime_ > time_ + kTolerance) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
