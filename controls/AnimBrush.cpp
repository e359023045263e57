/*
 * Moves a drawer along x, one step per fixed step. A click starts Open or Close depending on
 * Check, which flips when a slide arrives, so a click in mid-slide starts another slide in the
 * same direction.
 */
#include "controls/AnimBrush.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void AnimBrush::OnCreate() {
    trans = objectAnim;
}

void AnimBrush::OnStart() {
    if (!trans) trans = objectAnim;
    MoveTo(startAnim);
    if (objectAnim) objectAnim->SetActive(false);
    Check = false;
}

void AnimBrush::SetAnimTransform() {
    // Negated so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0)) {
        // The slide would never arrive.
        engine::Log::Warning("AnimBrush speed must be above 0, the drawer does not move",
                             &gameObject());
        return;
    }
    StartRoutine(Check ? Close() : Open());
}

float AnimBrush::X() const {
    return trans ? trans->transform().localPosition.x : 0;
}

void AnimBrush::MoveTo(float x) {
    // Each move also resets y and z to 0.
    if (trans) trans->transform().localPosition = {x, 0, 0};
}

engine::Routine AnimBrush::Open() {
    if (objectAnim) objectAnim->SetActive(true);
    value = X();
    for (;;) {
        if (!(X() < endAnim)) {
            Check = true;
            co_return;
        }
        value += speed;
        MoveTo(value);
        co_await engine::WaitForFixedStep{};
    }
}

engine::Routine AnimBrush::Close() {
    value = X();
    for (;;) {
        if (!(X() > startAnim)) {
            Check = false;
            // Hidden after arrival, so the closing slide stays visible.
            if (objectAnim) objectAnim->SetActive(false);
            co_return;
        }
        value -= speed;
        MoveTo(value);
        co_await engine::WaitForFixedStep{};
    }
}

void AnimBrush::VisitRefs(engine::RefVisitor& v) {
    v(objectAnim);
    v(trans);
}
