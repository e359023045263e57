/*
 * Drives coroutines through the phases of a frame. Start wraps a routine in a task and runs it to
 * its first wait. The awaitables go through SuspendOn to Suspend, which stores what the task waits
 * for and which coroutine frame to continue. The Resume* phases pick the tasks whose wait is over
 * and continue them from that frame. A nested routine takes over the task's leaf and hands it back
 * when it ends. Stopping only sets a flag; Prune then drops finished tasks that are not running.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, bool isInvoke) {
    if (routine.Done()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    task->isInvoke = isInvoke;
    task->root = std::move(routine);
    // Must be set before the first resume: the awaitables find the scheduler through this pointer
    // and record nothing when it is null.
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    tasks_.push_back(task);
    // May finish the routine and prune it from the list at once; the local pointer keeps the task
    // alive until the return, and the handle then reads as not running.
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto task = handle.task_.lock()) task->stopped = true;
    Prune();
}

void RoutineScheduler::StopAll(const Component* owner, bool invokesOnly) {
    for (auto& task : tasks_)
        if (task->owner == owner && (!invokesOnly || task->isInvoke)) task->stopped = true;
    Prune();
}

bool RoutineScheduler::HasAny(const Component* owner, bool invokesOnly) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& task) {
        return task->owner == owner && !task->Finished() && (!invokesOnly || task->isInvoke);
    });
}

void RoutineScheduler::Clear() {
    for (auto& task : tasks_) task->stopped = true;
    Prune();
}

void RoutineScheduler::Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitState wait) {
    wait.phase = phase_;
    wait.frame = clock_.frameCount();
    // Turns a duration into a fixed target: a wait of 0.5 begun at time 0.25 ends once time
    // reaches 0.75.
    if (wait.kind == WaitKind::Seconds) wait.until = clock_.time() + wait.seconds;
    if (wait.kind == WaitKind::SecondsRealtime)
        wait.until = clock_.realtimeSinceStartup() + wait.seconds;
    task.wait = std::move(wait);
    task.leaf = leaf;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    // Cleared before resuming, because the routine may store its next wait during the call.
    task->wait = {};
    task->running = true;
    task->leaf.resume();
    task->running = false;
    if (task->Finished()) Prune();
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Suspend stamps waits with this number, so a task that suspends during pass 7 carries 7 and
    // is skipped until pass 8.
    const uint64_t phase = ++phase_;
    // A copy: routines may start or stop others while they run.
    const std::vector<std::shared_ptr<RoutineTask>> snapshot = tasks_;
    for (const auto& task : snapshot) {
        if (task->Finished() || task->wait.phase >= phase) continue;
        if (ready(*task)) Resume(task);
    }
    Prune();
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineTask& t) { return t.wait.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineTask& t) { return t.wait.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeUpdatePhase() {
    const int64_t frame = clock_.frameCount();
    ResumeWhere([&](const RoutineTask& t) {
        // The phase check alone is not enough: a routine that suspended in this frame's fixed step
        // has an older phase but must still wait for the next frame's update.
        if (t.wait.frame >= frame) return false;
        switch (t.wait.kind) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return clock_.time() >= t.wait.until;
            case WaitKind::SecondsRealtime:
                return clock_.realtimeSinceStartup() >= t.wait.until;
            case WaitKind::Until:
            case WaitKind::Completion:
                return !t.wait.ready || t.wait.ready();
            default:
                return false;
        }
    });
}

void RoutineScheduler::Prune() {
    // Frames of running routines stay until they suspend; a snapshot in
    // ResumeWhere may also keep one alive until its loop ends.
    std::erase_if(tasks_, [](const auto& task) { return task->Finished() && !task->running; });
}

// --- Routine and awaitables ------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine stopped on an exception");
    // Stops the whole task, so when a nested routine throws, the final awaiter does not go on into
    // its parent.
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        // Hands control straight to the awaiting routine, within the same Resume call and without
        // waiting for another phase.
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    // The nested routine joins its parent's task, so its own waits suspend the task as a whole.
    RoutineTask* task = parent.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (task) task->leaf = handle_;
    return handle_;
}

namespace {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds = 0,
               std::function<bool()> ready = {}) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    WaitState wait;
    wait.kind = kind;
    wait.seconds = seconds;
    wait.ready = std::move(ready);
    task->scheduler->Suspend(*task, h, std::move(wait));
}
}  // namespace

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::EndOfFrame);
}
void WaitForNextFrame::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::NextFrame);
}
void WaitForFixedStep::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::FixedStep);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::SecondsRealtime, seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    SuspendOn(h, WaitKind::Until, 0, predicate);
}
void Completion::await_suspend(Routine::Handle h) const {
    // Holds a copy of the shared flag, so the check does not depend on the awaited Completion
    // object staying alive.
    SuspendOn(h, WaitKind::Completion, 0, [done = done_] { return *done; });
}

}  // namespace engine
