#include <chrono>
#include <cmath>
#include <vector>

#include "bench/BenchUtil.h"
#include "canvas/BrushSettings.h"
#include "canvas/Lines.h"
#include "canvas/PatternBrush.h"
#include "canvas/StampBrush.h"

using namespace gravlin_Tintwell;

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

CanvasModel StampCanvas() {
    CanvasModel c;
    c.texWidth = kWidth, c.texHeight = kHeight;
    c.pixels.assign(c.BufferBytes(), 255);
    SetBrushSize(c, 24);
    return c;
}

// A size x size picture: an opaque disc on transparent, colours varying.
PixelBuffer DiscPicture(int size) {
    PixelBuffer picture(size, size);
    const float r = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = picture.at(x, y);
            const float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 90;
            p[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
        }
    return picture;
}

using bench::MeanSeconds;

}  // namespace

// One 256 x 256 stamp, tinted towards the paint colour, on a 2048 x 1536
// canvas (target: at most 1 ms). ratio = stamp / one memcpy of the stamp's
// bytes (how many times that floor it costs).
static void BM_Stamp(benchmark::State& state) {
    CanvasModel c = StampCanvas();
    c.overrideCustomBrushColor = true;
    c.brushAlphaLerpVal = 1;
    ReadCurrentCustomBrush(c, {DiscPicture(256)});
    const double floor = bench::MemcpyFloorSeconds(size_t(256) * 256 * 4);
    int x = 300;
    const double stamp = MeanSeconds(state, [&] {
        DrawCustomBrush(c, x, 700);
        x = x >= 1700 ? 300 : x + 37;
        benchmark::DoNotOptimize(c.pixels.data());
    });
    state.counters["ratio"] = floor > 0 ? stamp / floor : 0;
    state.counters["stamp_ms"] = stamp * 1e3;
}
BENCHMARK(BM_Stamp)->Name("BM_Stamp/256_on_2048x1536")->Unit(benchmark::kMillisecond);

// Ten 100 px segments at size 24 painted with a 64 x 64 pattern, against the
// round brush on the same path in the same run (target: ratio >= 1 / 1.5,
// ratio = round-brush time / pattern time).
static void BM_PatternStroke_vs_RoundBrush(benchmark::State& state) {
    CanvasModel c = StampCanvas();
    ReadCurrentCustomPattern(c, {DiscPicture(64)}, "bench");
    const auto points = bench::Scribble();
    // Both as means over many strokes, so neither side gets a best-of advantage.
    constexpr int kRoundStrokes = 200;
    const auto roundStart = std::chrono::steady_clock::now();
    for (int n = 0; n < kRoundStrokes; ++n) {
        for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(c, points[i], points[i + 1]);
        benchmark::DoNotOptimize(c.pixels.data());
    }
    const double round =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - roundStart).count() /
        kRoundStrokes;
    const double pattern = MeanSeconds(state, [&] {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            DrawLineWithPattern(c, points[i], points[i + 1]);
        benchmark::DoNotOptimize(c.pixels.data());
    });
    bench::ReportRatio(state, round, pattern);
    state.counters["round_us"] = round * 1e6;
}
BENCHMARK(BM_PatternStroke_vs_RoundBrush)
    ->Name("BM_PatternStroke_vs_RoundBrush/size24")
    ->Unit(benchmark::kMicrosecond);
