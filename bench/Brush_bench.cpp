#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/BenchUtil.h"
#include "canvas/BrushSettings.h"
#include "canvas/Lines.h"
#include "canvas/RoundBrush.h"

using namespace gravlin_Tintwell;

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

CanvasModel BenchCanvas(int w = kWidth, int h = kHeight) {
    CanvasModel c;
    c.texWidth = w, c.texHeight = h;
    c.pixels.assign(c.BufferBytes(), 255);
    SetBrushSize(c, 24);
    return c;
}

using bench::MeanSeconds;
using bench::Scribble;

}  // namespace

// A painting frame: ten line segments of the default brush at size 24 plus
// the copy of the whole canvas that the texture upload costs. ratio = frame /
// one memcpy of the canvas.
static void BM_PaintFrame_vs_Memcpy(benchmark::State& state) {
    CanvasModel c = BenchCanvas();
    std::vector<uint8_t> upload(c.BufferBytes());
    const auto points = Scribble();
    const double floor = bench::MemcpyFloorSeconds(c.BufferBytes());
    const double frame = MeanSeconds(state, [&] {
        for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(c, points[i], points[i + 1]);
        std::memcpy(upload.data(), c.pixels.data(), upload.size());
        benchmark::DoNotOptimize(upload.data());
    });
    bench::ReportRatio(state, frame, floor);
    state.counters["memcpy_ms"] = floor * 1e3;
}
BENCHMARK(BM_PaintFrame_vs_Memcpy)
    ->Name("BM_PaintFrame_vs_Memcpy/2048x1536")
    ->Unit(benchmark::kMillisecond);

// The run-based round dab against the offset-by-offset reference.
static void BM_BrushDab_vs_Literal(benchmark::State& state) {
    CanvasModel c = BenchCanvas();
    SetBrushSize(c, int(state.range(0)));
    int x = 100;
    const double literal = bench::TimeOnce([&] {
        for (int i = 0; i < 100; ++i) DrawCircleLiteral(c, 100 + i * 7, 700);
    });
    const double fast = MeanSeconds(state, [&] {
        for (int i = 0; i < 100; ++i) DrawCircle(c, x + i * 7, 700);
        benchmark::DoNotOptimize(c.pixels.data());
    });
    bench::ReportRatio(state, literal, fast);
}
BENCHMARK(BM_BrushDab_vs_Literal)->Arg(4)->Arg(24)->Arg(100)->Unit(benchmark::kMicrosecond);
