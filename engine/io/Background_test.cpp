/*
 * Tests background work both with threads available and with starts refused through
 * RefusingThreads, since callers should get the same results either way. Thread ids show where the
 * work ran, and a Gate holds work open so that a test can look at the state while it is surely
 * unfinished. The count behind WaitForBackgroundWork is shared by the whole program, so work left
 * over from one test can be seen by the next.
 */
#include "engine/io/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "testsupport/RefusingThreads.h"

namespace {

using namespace std::chrono_literals;
using testsupport::RefusingThreads;

// Work that holds until the test opens the gate (or a few seconds pass, so a
// fault shows as a failure rather than a hang).
struct Gate {
    std::promise<void> open;
    // Initialised from `open`, so it must be declared after it. A shared_future lets Wait be const
    // and be called more than once.
    std::shared_future<void> opened = open.get_future().share();
    void Wait() const { opened.wait_for(5s); }
};

TEST(RunInBackground, GivesTheResultFromAnotherThread) {
    const auto caller = std::this_thread::get_id();
    auto future = engine::RunInBackground([] { return std::this_thread::get_id(); });
    EXPECT_NE(future.get(), caller);
}

TEST(RunInBackground, WithoutAThreadToSpareRunsHereBeforeReturning) {
    RefusingThreads refusing(0);
    const auto caller = std::this_thread::get_id();
    auto future = engine::RunInBackground([] { return std::this_thread::get_id(); });
    // Ready without any wait: the work was done before RunInBackground returned.
    ASSERT_EQ(future.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(future.get(), caller);
    EXPECT_EQ(refusing.Starts(), 0);
}

TEST(RunInBackground, LettingGoOfAPendingFutureDoesNotWaitForTheWork) {
    Gate gate;
    std::atomic<bool> finished{false};
    {
        auto future = engine::RunInBackground([&gate, &finished] {
            gate.Wait();
            finished = true;
            return 7;
        });
    }  // a std::async future would wait here until the gate timed out
    // The gate is still shut, so the work can't have finished; getting here this soon means the
    // future's destructor didn't wait.
    EXPECT_FALSE(finished.load());
    gate.open.set_value();
    // The worker is joined later; give it a moment to end before `finished` goes.
    for (int i = 0; i < 500 && !finished.load(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(finished.load());
}

TEST(RunInBackground, AnExceptionReachesTheFutureOnEitherPath) {
    // One allowed start puts the throwing work on a thread; none makes it run on the caller, where
    // the exception must still go into the future and not out of RunInBackground.
    for (int allowed : {1, 0}) {
        SCOPED_TRACE(allowed ? "on a thread" : "here");
        RefusingThreads refusing(allowed);
        auto future = engine::RunInBackground([]() -> int { throw std::bad_alloc(); });
        EXPECT_THROW(future.get(), std::bad_alloc);
    }
}

TEST(WaitForBackgroundWork, WaitsWhileWorkRunsUntilItEndsOrTheDeadline) {
    const auto in = [](std::chrono::milliseconds d) {
        return std::chrono::steady_clock::now() + d;
    };
    // Workers of earlier tests may still be winding down, and would spoil the next check, which
    // allows no time at all.
    ASSERT_TRUE(engine::WaitForBackgroundWork(in(5s))) << "nothing left running from before";
    EXPECT_TRUE(engine::WaitForBackgroundWork(in(0ms))) << "nothing running: no wait";
    Gate gate;
    auto future = engine::RunInBackground([&gate] {
        gate.Wait();
        return 1;
    });
    // Taken before the deadline is worked out, so a wait that lasts to the deadline measures at
    // least 30 ms.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine::WaitForBackgroundWork(in(30ms))) << "still held at the deadline";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    gate.open.set_value();
    EXPECT_TRUE(engine::WaitForBackgroundWork(in(5s)));
    // The result is stored before the worker lowers the count, so a true from the wait means the
    // future is ready.
    EXPECT_EQ(future.wait_for(0s), std::future_status::ready) << "its result is there";
}

TEST(WaitForBackgroundWork, WorkRunHereForWantOfAThreadLeavesNothingToWaitFor) {
    RefusingThreads refusing(0);
    auto future = engine::RunInBackground([] { return 2; });
    // The deadline is now, so true can only come from a zero count: the refused start has taken
    // its count back.
    EXPECT_TRUE(engine::WaitForBackgroundWork(std::chrono::steady_clock::now()));
    EXPECT_EQ(future.get(), 2);
}

TEST(ForEachBand, RunsEveryBandOnceHowEverManyThreadsStart) {
    // Expected starts are the smaller of threads and bands, less one for the caller, capped by the
    // allowed starts: 16 bands on 4 threads give 3, 3 bands on 8 threads give 2, and no bands give
    // 0.
    const struct {
        const char* name;
        int bands, threads, allowedStarts;
        int expectedStarts;
    } cases[] = {
        {"all threads start", 16, 4, 99, 3},   {"none starts: all here", 16, 4, 0, 0},
        {"one of three starts", 16, 4, 1, 1},  {"no more threads than bands", 3, 8, 99, 2},
        {"one thread asked for", 5, 1, 99, 0}, {"no bands", 0, 4, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefusingThreads refusing(c.allowedStarts);
        std::mutex mutex;
        std::vector<int> runs(size_t(c.bands), 0);
        std::vector<std::thread::id> ranOn;
        engine::ForEachBand(c.bands, c.threads, [&](int band) {
            // Bands may run at the same time, and both vectors are shared between them.
            std::lock_guard lock(mutex);
            ++runs[size_t(band)];
            ranOn.push_back(std::this_thread::get_id());
        });
        // Exactly one run per band: a 0 would be a skipped band, a 2 one handed out twice.
        EXPECT_EQ(runs, std::vector<int>(size_t(c.bands), 1));
        EXPECT_EQ(refusing.Starts(), c.expectedStarts);
        if (c.expectedStarts == 0) {
            // With no thread started, each band must have run on the calling thread.
            for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
        }
    }
}

TEST(ForEachBand, AFailingBandStopsTheRestAndItsExceptionReachesTheCaller) {
    for (int allowed : {99, 0}) {
        SCOPED_TRACE(allowed ? "on threads" : "here");
        RefusingThreads refusing(allowed);
        std::atomic<int> runs{0}, failedRuns{0};
        EXPECT_THROW(engine::ForEachBand(64, 4,
                                         [&](int band) {
                                             ++runs;
                                             if (band != 5) return;
                                             ++failedRuns;
                                             throw std::bad_alloc();
                                         }),
                     std::bad_alloc);
        // Band 5 is the only one that throws and is handed out once, so it fails once however the
        // threads interleave.
        EXPECT_EQ(failedRuns.load(), 1);
        // Alone, the bands run in order: 0..5, and none after the failure.
        if (allowed == 0) {
            EXPECT_EQ(runs.load(), 6);
        }
    }
}

}  // namespace
