#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

namespace engine {

// Starts a thread running `work`. Throws std::system_error when the system has
// no thread to give; every thread the app starts goes through here, so that
// tests can refuse them (ScopedThreadStarter) and see the fallbacks run.
std::thread StartThread(std::function<void()> work);

using ThreadStarter = std::function<std::thread(std::function<void()>)>;

// While alive, StartThread calls `starter` instead of starting a thread itself.
class ScopedThreadStarter {
public:
    explicit ScopedThreadStarter(ThreadStarter starter);
    ~ScopedThreadStarter();
    ScopedThreadStarter(const ScopedThreadStarter&) = delete;
    ScopedThreadStarter& operator=(const ScopedThreadStarter&) = delete;

private:
    ThreadStarter previous_;
};

namespace detail {
// Runs `work` on a thread of its own that ends by itself; false (and `work`
// not run) when no thread could be started. Threads still running when the
// program ends are joined then.
bool StartWorker(std::function<void()> work);
}  // namespace detail

// Runs fn on a thread of its own and returns its future. Unlike std::async's,
// letting go of that future never waits for the work: a frame must not stall
// because a panel closed or a pending write was dropped mid-encode. When no
// thread can be started, fn runs here before this returns. An exception from
// fn reaches whoever gets the future.
template <class Fn>
std::future<std::invoke_result_t<Fn&>> RunInBackground(Fn fn) {
    using Result = std::invoke_result_t<Fn&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(fn));
    auto future = task->get_future();
    if (!detail::StartWorker([task] { (*task)(); })) (*task)();
    return future;
}

// Runs work on a thread of its own, counted like RunInBackground's; false
// (and work not run) when no thread could be started, for work that must
// never run on the caller's thread instead.
inline bool TryRunInBackground(std::function<void()> work) {
    return detail::StartWorker(std::move(work));
}

// Waits until no work handed to RunInBackground is still running, or until
// `deadline`; true when none is. A headless frame is over long before a
// device's 60th of a second: waiting here gives background work the real time
// a device's frames would, so a script's waits mean the same on any machine.
bool WaitForBackgroundWork(std::chrono::steady_clock::time_point deadline);

// Runs fn(band) once for every band in 0..bands-1, on up to `threads` threads
// counting this one. Bands are handed out one at a time, so a thread that
// cannot be started leaves its share to the others, down to running them all
// here. An exception from fn (such as std::bad_alloc) stops the handing out
// and is rethrown here once every thread has ended.
void ForEachBand(int bands, int threads, const std::function<void(int band)>& fn);

}  // namespace engine
