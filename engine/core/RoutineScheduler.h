#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RoutineTask.h"

namespace engine {

class FrameClock;

// A started routine; stays valid (reading as not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const {
        auto task = task_.lock();
        return task && !task->Finished();
    }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<RoutineTask> task_;
};

// Runs the routines of all components. The frame loop calls the Resume* phases;
// a routine is never resumed in the same phase in which it suspended.
// Stopping only marks a running routine; its frame is freed once it is suspended.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler() { Clear(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once.
    RoutineHandle Start(Routine routine, Component* owner, bool isInvoke = false);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner, bool invokesOnly = false);
    bool HasAny(const Component* owner, bool invokesOnly) const;
    void Clear();

    void ResumeFixedStep();
    void ResumeUpdatePhase();
    void ResumeEndOfFrame();

    void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitState wait);

private:
    template <typename Ready>
    void ResumeWhere(Ready ready);
    void Resume(const std::shared_ptr<RoutineTask>& task);
    void Prune();

    const FrameClock& clock_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    uint64_t phase_ = 0;
};

}  // namespace engine
