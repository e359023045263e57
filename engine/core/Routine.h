#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for; set by the awaitables below.
enum class WaitKind {
    None,
    EndOfFrame,       // end-of-frame phase of this frame (EndFrame)
    NextFrame,        // update phase of the next frame
    FixedStep,        // after the next fixed step's OnFixedStep calls
    Seconds,          // update phase, once scaled time reaches the target
    SecondsRealtime,  // update phase, once real time reaches the target
    Until,            // update phase, once the predicate is true
    Completion,       // update phase, once the completion is done
};

// A resumable routine owned by a component (Component::StartRoutine). Written as
// a C++20 coroutine returning Routine; `co_await otherRoutine()` runs another
// routine to its end before going on. Move-only; owns its coroutine frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;           // the top-level routine this frame runs in
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a nested routine: it starts at once and the caller resumes when it ends.
    bool await_ready() const { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Something that finishes later (an HTTP request, a save); routines wait for it
// with `co_await completion`. Copies share one state.
class Completion {
public:
    Completion() : done_(std::make_shared<bool>(false)) {}
    void Complete() { *done_ = true; }
    bool IsDone() const { return *done_; }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}

private:
    std::shared_ptr<bool> done_;
};

// Awaitables. Each records in the running routine what it waits for.
struct WaitForEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

struct WaitForNextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

struct WaitForFixedStep {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

struct WaitForSeconds {
    double seconds = 0;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

struct WaitForSecondsRealtime {
    double seconds = 0;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Goes on at once when the predicate is already true; otherwise checks it in
// the update phase of each following frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

}  // namespace engine
