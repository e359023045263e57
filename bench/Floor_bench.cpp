#include <cstring>
#include <vector>

#include "bench/BenchUtil.h"

// The floor every canvas benchmark is measured against: one memcpy of a
// 2048x1536 RGBA canvas.
static void BM_CanvasMemcpyFloor(benchmark::State& state) {
    const size_t bytes = size_t(2048) * 1536 * 4;
    std::vector<unsigned char> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_CanvasMemcpyFloor)
    ->Name("BM_CanvasMemcpyFloor/2048x1536")
    ->Unit(benchmark::kMillisecond);
