/*
 * Moves one scroll axis, by a drag or by its own momentum, and keeps the offset between 0 and the
 * given maximum. A drag leaves its smoothed speed in velocity, which later fling steps use up.
 */
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float MaxScrollOffset(float viewSize, float contentSize) {
    return std::max(0.0f, contentSize - viewSize);
}

void DragScroll(ScrollAxis& axis, float delta, float dt, float maxOffset) {
    const float before = axis.offset;
    axis.offset = std::clamp(axis.offset + delta, 0.0f, std::max(maxOffset, 0.0f));
    if (dt > 0) {
        // Smooth the speed over about a tenth of a second.
        const float speed = (axis.offset - before) / dt;
        // At dt 0.05 the new speed weighs half; from 0.1 on it replaces the old one.
        axis.velocity = std::lerp(axis.velocity, speed, std::min(dt * 10, 1.0f));
    }
}

void StepFling(ScrollAxis& axis, float dt, float maxOffset, float deceleration, float stopSpeed) {
    if (dt <= 0) return;
    // The power keeps the decay independent of step length: two half-second steps slow as much as
    // one full second.
    axis.velocity *= std::pow(std::clamp(deceleration, 0.0f, 1.0f), dt);
    if (std::abs(axis.velocity) < stopSpeed) axis.velocity = 0;
    axis.offset += axis.velocity * dt;
    const float limit = std::max(maxOffset, 0.0f);
    if (axis.offset <= 0 || axis.offset >= limit) {
        axis.offset = std::clamp(axis.offset, 0.0f, limit);
        axis.velocity = 0;
    }
}

}  // namespace engine
