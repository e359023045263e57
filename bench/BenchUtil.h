#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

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

// Mean seconds of fn over the benchmark's iterations.
template <class Fn>
double MeanSeconds(benchmark::State& state, Fn&& fn) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return state.iterations() ? total / double(state.iterations()) : 0;
}

// Ten connected 100 px segments turning as they go, like a scribble.
inline std::vector<engine::Vector2> Scribble() {
    std::vector<engine::Vector2> points{{600, 500}};
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6f * float(i);
        points.push_back(points.back() + engine::Vector2{std::cos(angle), std::sin(angle)} * 100);
    }
    return points;
}

}  // namespace bench
