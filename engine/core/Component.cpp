/*
 * Passes a component's routines and delayed calls to the current engine's scheduler, with the
 * component as their owner, and tells Lifecycle when its enabled flag changes. Invoke and
 * InvokeRepeating wrap the call in a small routine started with a true flag, the same flag
 * CancelInvoke and IsInvoking pass.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The call is taken by value because the routine outlives Invoke; a reference would dangle after
// the first wait.
Routine CallLater(std::function<void()> call, double delay) {
    co_await WaitForSeconds{delay};
    call();
}

// With delay 2 and interval 0.5 the calls fall due at about 2, 2.5 and 3 seconds. The loop has no
// exit, so it runs until stopped from outside.
Routine CallRepeating(std::function<void()> call, double delay, double interval) {
    co_await WaitForSeconds{delay};
    for (;;) {
        call();
        co_await WaitForSeconds{interval};
    }
}

// Null without an engine, so that stopping and destruction still work then, whereas
// Engine::Current() would abort.
RoutineScheduler* Scheduler() {
    return Engine::HasCurrent() ? &Engine::Current().routines() : nullptr;
}

}  // namespace

Component::~Component() {
    if (RoutineScheduler* s = Scheduler()) s->StopAll(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component only records the flag.
    if (!owner_) return;
    if (enabled)
        Lifecycle::NotifyActive(*this);
    else
        Lifecycle::NotifyInactive(*this);
}

bool Component::IsDestroying() const {
    return destroying_ || (owner_ && owner_->IsDestroying());
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !IsDestroying() && owner_->IsLive() && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("A routine cannot start on an inactive or disabled component", owner_);
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (RoutineScheduler* s = Scheduler()) s->Stop(handle);
}

void Component::StopAllRoutines() {
    if (RoutineScheduler* s = Scheduler()) s->StopAll(this);
}

void Component::Invoke(std::function<void()> call, float delaySeconds) {
    if (!isActiveAndEnabled()) return;
    Engine::Current().routines().Start(CallLater(std::move(call), delaySeconds), this, true);
}

void Component::InvokeRepeating(std::function<void()> call, float delaySeconds,
                                float intervalSeconds) {
    if (!isActiveAndEnabled()) return;
    Engine::Current().routines().Start(
        CallRepeating(std::move(call), delaySeconds, intervalSeconds), this, true);
}

void Component::CancelInvoke() {
    if (RoutineScheduler* s = Scheduler()) s->StopAll(this, true);
}

bool Component::IsInvoking() const {
    RoutineScheduler* s = Scheduler();
    return s && s->HasAny(this, true);
}

}  // namespace engine
