/*
 * Moves a panel by a routine that starts afresh on enabling; the defaults take ten steps of 50,
 * from -500 to 0.
 */
#include "app/shared/MessageAnimation.h"

void MessageAnimation::OnEnable() {
    value = startAnim;
    Place();
    StartRoutine(Slide());
}

void MessageAnimation::Place() {
    if (engine::SceneObject* moved = panel.get()) moved->transform().localPosition = {0, value, 0};
}

engine::Routine MessageAnimation::Slide() {
    while (value < endAnim) {
        value += speed;
        Place();
        co_await engine::WaitForFixedStep{};
    }
}
