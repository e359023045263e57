/*
 * Runs work on other threads in two ways. StartWorker starts a detached-style job: it counts the
 * job in Running, starts the thread through StartThread and hands it to Workers, which joins it
 * later. ForEachBand instead keeps its threads to itself and joins them before returning, so
 * WaitForBackgroundWork doesn't count them. Both get threads from StartThread, which a
 * ScopedThreadStarter can redirect, and both carry on when a thread is refused.
 */
#include "engine/io/Background.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex starterMutex;
ThreadStarter& Starter() {
    static ThreadStarter starter;
    return starter;
}

// The threads StartWorker started: finished ones are joined at the next start,
// the rest when the program ends.
class Workers {
public:
    // Statics are destroyed in reverse order of construction, so this join runs while the Running
    // object, made earlier in StartWorker, still exists for the last workers to use.
    ~Workers() {
        for (auto& worker : list_) worker.thread.join();
    }

    void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> done) {
        std::lock_guard lock(mutex_);
        std::erase_if(list_, [](Worker& worker) {
            if (!worker.done->load()) return false;
            worker.thread.join();  // it has only its return left
            return true;
        });
        try {
            list_.push_back({std::move(thread), std::move(done)});
        } catch (const std::bad_alloc&) {
            thread.join();  // nowhere to keep it: wait rather than lose it
        }
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::vector<Worker> list_;
};

Workers& AllWorkers() {
    static Workers workers;
    return workers;
}

// How many workers are still running their work.
struct Running {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;

    void Add(int n) {
        std::lock_guard lock(mutex);
        count += n;
        if (count == 0) ended.notify_all();
    }
};

Running& RunningWork() {
    static Running running;
    return running;
}

}  // namespace

std::thread StartThread(std::function<void()> work) {
    ThreadStarter starter;
    {
        // The starter is copied under the lock but called outside it, so starting a thread never
        // holds up others that need the mutex.
        std::lock_guard lock(starterMutex);
        starter = Starter();
    }
    if (starter) return starter(std::move(work));
    return std::thread(std::move(work));
}

ScopedThreadStarter::ScopedThreadStarter(ThreadStarter starter) {
    std::lock_guard lock(starterMutex);
    previous_ = std::exchange(Starter(), std::move(starter));
}

// Puts back what was there before, so nested scopes must end in the reverse order of their making.
ScopedThreadStarter::~ScopedThreadStarter() {
    std::lock_guard lock(starterMutex);
    Starter() = std::move(previous_);
}

namespace detail {

bool StartWorker(std::function<void()> work) {
    // Both made before the first worker, so they outlive them.
    Running& running = RunningWork();
    Workers& workers = AllWorkers();
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
    // Counted before the thread exists, so a wait begun right after this call can't miss the work.
    // Each failure path below takes the count back.
    running.Add(1);
    try {
        done = std::make_shared<std::atomic<bool>>(false);
        thread = StartThread([work = std::move(work), done, &running] {
            work();
            running.Add(-1);
            // Set last: Workers::Add joins as soon as it sees this flag, and must not be kept
            // waiting by the work.
            done->store(true);
        });
    } catch (const std::system_error&) {
        running.Add(-1);
        return false;
    } catch (const std::bad_alloc&) {
        running.Add(-1);
        return false;
    }
    workers.Add(std::move(thread), std::move(done));
    return true;
}

}  // namespace detail

bool WaitForBackgroundWork(std::chrono::steady_clock::time_point deadline) {
    Running& running = RunningWork();
    std::unique_lock lock(running.mutex);
    // With a deadline already past, this returns at once with whether the count is zero.
    return running.ended.wait_until(lock, deadline, [&] { return running.count == 0; });
}

void ForEachBand(int bands, int threads, const std::function<void(int)>& fn) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;
    auto work = [&] {
        // fetch_add gives each band number to one thread only. The failure check comes first, so
        // no new band is taken after an exception, though bands already running finish.
        for (int band; !failed.load() && (band = next.fetch_add(1)) < bands;) {
            try {
                fn(band);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                failed.store(true);
            }
        }
    };
    std::vector<std::thread> pool;
    // The caller is one of the threads, hence the minus one: 3 bands on 8 threads start 2, and 0
    // bands start none.
    const int wanted = std::clamp(threads, 1, std::max(1, bands)) - 1;
    try {
        // Reserved up front so that push_back can't throw while holding a started thread;
        // destroying a joinable std::thread ends the program.
        pool.reserve(size_t(wanted));
        for (int t = 0; t < wanted; ++t) pool.push_back(StartThread(work));
    } catch (const std::system_error&) {  // fewer threads: the rest is done here
    } catch (const std::bad_alloc&) {
    }
    // Exceptions from fn are caught inside work, so the joins below are reached before the locals
    // that the threads refer to go away.
    work();
    for (auto& thread : pool) thread.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
