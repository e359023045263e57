/*
 * Static accessors that forward to the current engine's FrameClock and convert its time values to
 * float. Nothing is stored here, so a call needs a current engine and reflects that clock at the
 * moment of the call.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Looked up on each call, so no reference is kept when the current engine changes.
const FrameClock& Clock() {
    return Engine::Current().clock();
}
}  // namespace

float Time::deltaTime() {
    return float(Clock().deltaTime());
}
float Time::unscaledDeltaTime() {
    return float(Clock().unscaledDeltaTime());
}
float Time::time() {
    return float(Clock().time());
}
float Time::unscaledTime() {
    return float(Clock().unscaledTime());
}
float Time::realtimeSinceStartup() {
    return float(Clock().realtimeSinceStartup());
}
float Time::fixedDeltaTime() {
    return float(Clock().fixedDeltaTime());
}
float Time::fixedTime() {
    return float(Clock().fixedTime());
}
float Time::timeScale() {
    return float(Clock().timeScale());
}
void Time::SetTimeScale(float scale) {
    Engine::Current().clock().SetTimeScale(scale);
}
int64_t Time::frameCount() {
    return Engine::Current().clock().frameCount();
}

}  // namespace engine
