// Bucket fills and lock builds on a 2048x1536 canvas, each against the literal
// breadth-first reference measured in the same run.
#include <cstring>
#include <functional>
#include <vector>

#include "bench/BenchUtil.h"
#include "canvas/FloodFill.h"
#include "canvas/LockArea.h"
#include "testsupport/FillReference.h"

namespace {

using namespace gravlin_Tintwell;
using FillFn = void (*)(CanvasModel&, int, int);

constexpr int kW = 2048, kH = 1536;
constexpr Color32 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};

// A white page with a black frame around a small box of about 1 % of the canvas
// (205 x 154 inside); the mask layer has the same outline, opaque on clear.
CanvasModel Page() {
    CanvasModel c;
    c.texWidth = kW;
    c.texHeight = kH;
    c.pixels.assign(c.BufferBytes(), 255);
    c.maskPixels.assign(c.BufferBytes(), 0);
    c.paintColor = kWhite;  // the first run paints red
    const int x0 = 100, y0 = 100, x1 = x0 + 206, y1 = y0 + 155;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (x != x0 && x != x1 && y != y0 && y != y1) continue;
            const size_t i = (size_t(y) * kW + x) * 4;
            std::memset(&c.pixels[i], 0, 3);
            // Dark grey rather than black: with a transparent seed and opaque
            // paint, black would pass the exact lock test channel by channel.
            std::memset(&c.maskPixels[i], 40, 3);
            c.maskPixels[i + 3] = 255;
        }
    }
    return c;
}

// Alternates red and white so every run repaints the same region.
void RunFill(CanvasModel& c, FillFn fill, int x, int y) {
    c.paintColor = c.paintColor == kRed ? kWhite : kRed;
    fill(c, x, y);
}

void BenchFill(benchmark::State& state, FillFn shipped, FillFn reference, bool small) {
    const int x = small ? 200 : 1000, y = small ? 170 : 1000;
    CanvasModel c = Page();
    const double referenceSeconds = bench::TimeOnce([&] { RunFill(c, reference, x, y); }, 3);
    CanvasModel work = Page();
    RunFill(work, shipped, x, y);  // the first run sizes the lock buffer
    double total = 0;
    for (auto _ : state) {
        total += bench::TimeOnce([&] { RunFill(work, shipped, x, y); }, 1);
        benchmark::DoNotOptimize(work.pixels.data());
    }
    const double mean = total / double(state.iterations());
    bench::ReportRatio(state, referenceSeconds, mean);
    state.counters["reference_ms"] = referenceSeconds * 1e3;
    state.counters["shipped_ms"] = mean * 1e3;
}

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
    const size_t bytes = size_t(kW) * kH * 4;
    std::vector<uint8_t> from(bytes, 7), to(bytes), lock(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        std::memset(lock.data(), 0, bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::DoNotOptimize(lock.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFloor)->Name("BM_FillFloor_MemcpyMemset/2048x1536")->Unit(benchmark::kMillisecond);

}  // namespace
