#include "engine/core/FrameClock.h"

#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"

namespace engine {
namespace {

class StepCounter : public ComponentOf<StepCounter> {
public:
    int steps = 0;
    float fixedDelta = 0;
    void OnFixedStep() override {
        ++steps;
        fixedDelta = Time::deltaTime();
    }
};

TEST(FrameClock, FixedStepsPerFrameFollowScaledTime) {
    struct Frame {
        double realDelta, timeScale;
        int expectedSteps;
    };
    // Worked by hand with steps of 0.02 s of scaled time.
    const Frame frames[] = {
        {0.02, 1, 1},                // time 0.02
        {0.01, 1, 0},                // 0.03: next step due at 0.04
        {0.01, 1, 1},                // 0.04
        {0.05, 1, 2},                // 0.09: steps at 0.06, 0.08
        {5.0, 1, 17},                // clamped to 0.3333: time 0.4233, steps 0.10 .. 0.42
        {0.04, 0, 0},                // paused
        {0.02, 2, 2},                // 0.4633: steps 0.44, 0.46
        {0.0, 1, 0},  {-1.0, 1, 0},  // a clock going back counts as no time
    };
    Engine engine;
    StepCounter& counter = Engine::CreateObject("C").AddComponent<StepCounter>();
    int i = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(i++);
        engine.clock().SetTimeScale(f.timeScale);
        counter.steps = 0;
        testing::RunFrame(engine, f.realDelta);
        EXPECT_EQ(counter.steps, f.expectedSteps);
    }
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
}

TEST(FrameClock, ScaledUnscaledAndRealTime) {
    FrameClock clock;
    clock.SetTimeScale(0.5);
    clock.BeginFrame(0.25);
    clock.BeginFrame(1.0);  // a stall: clamped for the game clocks, not for real time
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.3333);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.16665);
    EXPECT_DOUBLE_EQ(clock.time(), 0.125 + 0.16665);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.25 + 0.3333);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 1.25);
    EXPECT_EQ(clock.frameCount(), 2);
    clock.SetTimeScale(-3);
    EXPECT_EQ(clock.timeScale(), 0);
}

}  // namespace
}  // namespace engine
