#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;           // for the seconds waits, turned into `until` on suspension
    std::function<bool()> ready;  // for WaitUntil and Completion
    uint64_t phase = 0;           // scheduler phase in which the routine suspended
    int64_t frame = 0;            // frame in which the routine suspended
    double until = 0;             // target time for the seconds waits
};

// One top-level routine as the scheduler runs it.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // innermost suspended frame, resumed next
    WaitState wait;
    Component* owner = nullptr;
    bool isInvoke = false;  // started by Invoke/InvokeRepeating
    bool running = false;
    bool stopped = false;

    bool Finished() const { return stopped || root.Done(); }
};

}  // namespace engine
