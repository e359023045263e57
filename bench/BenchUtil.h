#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace bench {

// Best of `repeats` runs of fn, in seconds: the reference measured in the same
// run as the benchmark it is compared with.
inline double TimeOnce(const std::function<void()>& fn, int repeats = 5) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        auto start = std::chrono::steady_clock::now();
        fn();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// One memcpy of `bytes` between two warm buffers, best of 20: the floor that
// anything copying a whole canvas is measured against.
inline double MemcpyFloorSeconds(size_t bytes) {
    std::vector<uint8_t> from(bytes, 7), to(bytes, 1);
    return TimeOnce(
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
        },
        20);
}

// Publishes "ratio" = reference / measured: how many times faster than the
// reference (for a floor such as memcpy, measured / floor is the cost instead).
inline void ReportRatio(benchmark::State& state, double referenceSeconds, double measuredSeconds) {
    state.counters["ratio"] = measuredSeconds > 0 ? referenceSeconds / measuredSeconds : 0;
}

}  // namespace bench
