/*
 * Starts a coroutine that waits in real time, then has the object's DestroySelf remove it.
 */
#include "app/shared/ToastLifetime.h"

#include "app/shared/DestroySelf.h"

void ToastLifetime::OnStart() {
    StartRoutine(Expire());
}

engine::Routine ToastLifetime::Expire() {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (DestroySelf* self = GetComponent<DestroySelf>()) self->DestroyNow();
}
