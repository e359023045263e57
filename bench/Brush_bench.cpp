#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/BenchUtil.h"
#include "canvas/BrushSettings.h"
#include "canvas/Composite.h"
#include "canvas/Lines.h"
#include "canvas/RoundBrush.h"
#include "canvas/ShownCanvas.h"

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

// A page's line art: clear paper, lines 6 px wide every 96 px both ways with
// a soft pixel either side, as the pages are drawn.
std::vector<uint8_t> PageLines(int w, int h) {
    std::vector<uint8_t> mask(size_t(w) * size_t(h) * 4, 0);
    const auto alpha = [](int v) -> uint8_t {
        const int d = v % 96;
        return d < 6 ? 255 : (d == 6 || d == 95) ? 128 : 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = std::max(alpha(x), alpha(y));
    return mask;
}

// The same frame on a page: the tiles the segments changed are composed with
// the line art (ShownCanvas), and the shown buffer is what the upload copies.
// ratio = composing the whole canvas every frame (the literal way) / this.
static void BM_PaintFramePage_vs_WholeCompose(benchmark::State& state) {
    CanvasModel c = BenchCanvas();
    c.maskPixels = PageLines(kWidth, kHeight);
    std::vector<uint8_t> shown(c.BufferBytes()), upload(c.BufferBytes());
    UpdateShownCanvas(c, shown);
    const auto points = Scribble();
    const double literal = bench::TimeOnce([&] {
        for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(c, points[i], points[i + 1]);
        CompositeMaskOverPaint(c.pixels, c.maskPixels, shown);
        std::memcpy(upload.data(), shown.data(), upload.size());
        benchmark::DoNotOptimize(upload.data());
    });
    UpdateShownCanvas(c, shown);
    const double frame = MeanSeconds(state, [&] {
        for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(c, points[i], points[i + 1]);
        UpdateShownCanvas(c, shown);
        std::memcpy(upload.data(), shown.data(), upload.size());
        benchmark::DoNotOptimize(upload.data());
    });
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["whole_compose_ms"] = literal * 1e3;
    bench::ReportRatio(state, literal, frame);
}
BENCHMARK(BM_PaintFramePage_vs_WholeCompose)
    ->Name("BM_PaintFramePage_vs_WholeCompose/2048x1536")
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
