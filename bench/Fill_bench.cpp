// Bucket fills and lock builds on a 2048x1536 canvas, each against the literal
// breadth-first reference measured in the same run.
#include <cstring>
#include <functional>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/FillPage.h"
#include "canvas/FloodFill.h"
#include "canvas/LockArea.h"
#include "testsupport/FillReference.h"

namespace {

using namespace gravlin_Tintwell;
using FillFn = void (*)(CanvasModel&, int, int);

using bench::FillPage;
using bench::RunFill;

// The seed point picks the region: (200, 170) lies inside FillPage's box, whose interior is 205 x
// 154 = 31570 pixels, and (1000, 1000) lies on the white page outside the frame. Reference and
// shipped fill each work on a page of their own.
void BenchFill(benchmark::State& state, FillFn shipped, FillFn reference, bool small) {
    const int x = small ? 200 : 1000, y = small ? 170 : 1000;
    CanvasModel c = FillPage();
    const double referenceSeconds = bench::TimeOnce([&] { RunFill(c, reference, x, y); }, 3);
    CanvasModel work = FillPage();
    RunFill(work, shipped, x, y);  // the first run sizes the lock buffer
    double total = 0;
    for (auto _ : state) {
        // Each iteration times a single run, so the mean of the shipped fill is set against the
        // reference's best of three: a slow outlier here lowers the ratio.
        total += bench::TimeOnce([&] { RunFill(work, shipped, x, y); }, 1);
        benchmark::DoNotOptimize(work.pixels.data());
    }
    const double mean = total / double(state.iterations());
    bench::ReportRatio(state, referenceSeconds, mean);
    state.counters["reference_ms"] = referenceSeconds * 1e3;
    state.counters["shipped_ms"] = mean * 1e3;
}

// Variant must name a function with the FillFn signature both here and in reference, since the one
// token yields both pointers and the printed name. Variant##Small only gives the second capture a
// name of its own. The macro ends in a semicolon, so its uses carry none.
#define FILL_BENCH(Variant)                                                           \
    BENCHMARK_CAPTURE(BenchFill, Variant, &Variant, &reference::Variant, false)       \
        ->Name("BM_FullFill_" #Variant "_vsReference/2048x1536")                      \
        ->Unit(benchmark::kMillisecond);                                              \
    BENCHMARK_CAPTURE(BenchFill, Variant##Small, &Variant, &reference::Variant, true) \
        ->Name("BM_SmallFill_" #Variant "_vsReference/1pct_of_2048x1536")             \
        ->Unit(benchmark::kMillisecond);

FILL_BENCH(FloodFill)
FILL_BENCH(FloodFillWithTreshold)
FILL_BENCH(FloodFillMaskOnly)
FILL_BENCH(FloodFillMaskOnlyWithThreshold)
FILL_BENCH(LockAreaFill)
FILL_BENCH(LockAreaFillMaskOnly)
FILL_BENCH(LockMaskFillWithThreshold)
FILL_BENCH(LockAreaFillWithThresholdMaskOnly)

void GetArea(CanvasModel& c, int x, int y) {
    // The fourth argument does not fit FillFn, so this wrapper fixes it; ReferenceGetArea passes
    // the same value to keep the two comparable.
    LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, true);
}
void ReferenceGetArea(CanvasModel& c, int x, int y) {
    reference::LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, true);
}
BENCHMARK_CAPTURE(BenchFill, GetArea, &GetArea, &ReferenceGetArea, false)
    ->Name("BM_FullLockGetArea_vsReference/2048x1536")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchFill, GetAreaSmall, &GetArea, &ReferenceGetArea, true)
    ->Name("BM_SmallLockGetArea_vsReference/1pct_of_2048x1536")
    ->Unit(benchmark::kMillisecond);

// For scale: what a fill that touches every byte of the canvas and of the lock
// buffer can not beat.
void BM_FillFloor(benchmark::State& state) {
    const size_t bytes = size_t(bench::kFillWidth) * bench::kFillHeight * 4;
    // The vectors are filled on construction, so first-touch page faults fall outside the timed
    // loop.
    std::vector<uint8_t> from(bytes, 7), to(bytes), lock(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        std::memset(lock.data(), 0, bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::DoNotOptimize(lock.data());
        // With both pointers escaped above, this makes the compiler treat the writes as observed;
        // otherwise it could drop them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFloor)->Name("BM_FillFloor_MemcpyMemset/2048x1536")->Unit(benchmark::kMillisecond);

}  // namespace
