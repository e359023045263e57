/*
 * Collects calls from any thread in one mutex-guarded queue; Drain swaps the batch out and runs it
 * with the lock released, so a call that posts again waits for the next Drain.
 */
#include "standins/adnetworks/MainThreadQueue.h"

#include <deque>
#include <mutex>

namespace adnetworks {
namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(Lock());
    Pending().push_back(std::move(call));
}

int MainThreadQueue::Drain() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard lock(Lock());
        now.swap(Pending());
    }
    for (auto& call : now) call();
    return int(now.size());
}

}  // namespace adnetworks
