#pragma once

#include <cstdint>

namespace engine {

// The running engine's clocks for component code (see FrameClock). Inside
// OnFixedStep, deltaTime() is the fixed step and time() the fixed time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace engine
