#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, advanced once per frame by the frame loop. Component
// code reads them through Time (Time.h).
class FrameClock {
public:
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    // A longer real frame counts as this long, so a stall runs a bounded
    // number of fixed steps (at time scale 1: at most 16).
    static constexpr double kMaximumDeltaTime = 0.3333;

    // Starts a frame that took realDeltaSeconds of real time.
    void BeginFrame(double realDeltaSeconds);
    // True while another fixed step is due this frame; each true advances fixedTime.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double timeScale() const { return timeScale_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Negative values are taken as 0. A new scale applies from the next frame.
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Values at or below 0 are ignored.
    void SetFixedDeltaTime(double seconds) {
        if (seconds > 0) fixedDeltaTime_ = seconds;
    }

private:
    double deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    double fixedTime_ = 0, fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
