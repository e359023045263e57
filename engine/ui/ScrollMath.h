#pragma once

namespace engine {

// One axis of a scroll view: how far the content is scrolled (0 = at its
// start) and how fast it is moving, in canvas units.
struct ScrollAxis {
    float offset = 0;
    float velocity = 0;  // units per second
};

// How far content of contentSize can scroll in a view of viewSize.
float MaxScrollOffset(float viewSize, float contentSize);

// A drag moved the content by delta during dt: the offset follows the finger
// (kept inside 0..maxOffset) and the velocity tracks the recent speed.
void DragScroll(ScrollAxis& axis, float delta, float dt, float maxOffset);

// After release: the content glides on, slowing by `deceleration` per second
// (the share of speed left after one second), and stops at the ends or when
// slower than stopSpeed.
void StepFling(ScrollAxis& axis, float dt, float maxOffset, float deceleration = 0.135f,
               float stopSpeed = 1.0f);

}  // namespace engine
