// Undo steps of ordinary strokes: the cost of taking a step and of undoing and
// redoing it against one memcpy of the area the step keeps, and the memory of
// a full list.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "canvas/BrushSettings.h"
#include "canvas/Lines.h"
#include "canvas/Undo.h"

using namespace gravlin_Tintwell;

namespace {

using Clock = std::chrono::steady_clock;

CanvasModel BenchCanvas(int w, int h) {
    CanvasModel c;
    c.texWidth = w, c.texHeight = h;
    c.pixels.assign(c.BufferBytes(), 255);
    SetBrushSize(c, 24);
    c.undoEnabled = true;
    return c;
}

// Stroke k of a list: ten connected 100 px segments turning as they go, like
// a scribble, each stroke in a place of its own on the canvas.
std::vector<engine::Vector2> Scribble(const CanvasModel& c, int k) {
    const float x = float(c.texWidth) * (0.1f + 0.16f * float(k % 5));
    const float y = float(c.texHeight) * (0.2f + 0.45f * float(k / 5 % 2));
    std::vector<engine::Vector2> points{{x, y}};
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6f * float(i);
        points.push_back(points.back() + engine::Vector2{std::cos(angle), std::sin(angle)} * 100);
    }
    return points;
}

void Paint(CanvasModel& c, const std::vector<engine::Vector2>& stroke) {
    for (size_t i = 0; i + 1 < stroke.size(); ++i) DrawLine(c, stroke[i], stroke[i + 1]);
}

// One stroke as the stroke driver runs it: begin a step, paint, finish it.
void Stroke(CanvasModel& c, const std::vector<engine::Vector2>& stroke) {
    GrabUndoBufferNow(c);
    Paint(c, stroke);
    FinishUndoStep(c);
}

void TenStrokes(CanvasModel& c) {
    for (int k = 0; k < c.maxUndoBuffers; ++k) Stroke(c, Scribble(c, k));
    benchmark::DoNotOptimize(c.pixels.data());
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The cost the undo step adds to stroke k on a full list, best of `repeats`:
// the stroke with its step minus the same stroke without one.
struct StepCost {
    double seconds = 0;
    size_t keptBytes = 0;  // the tile bytes the step holds
};
StepCost MeasureStep(int w, int h, int k, int repeats) {
    double with = 1e30, without = 1e30;
    StepCost cost;
    for (int r = 0; r < repeats; ++r) {
        CanvasModel c = BenchCanvas(w, h);
        TenStrokes(c);
        const auto stroke = Scribble(c, k);
        CanvasModel plain = BenchCanvas(w, h);
        plain.undoEnabled = false;
        plain.pixels = c.pixels;
        if (r == 0) {
            CanvasModel probe = BenchCanvas(w, h);
            probe.pixels = c.pixels;
            Stroke(probe, stroke);
            cost.keptBytes = probe.undoPixels.TileBytes();
        }
        auto start = Clock::now();
        Paint(plain, stroke);
        without = std::min(without, Seconds(start));
        start = Clock::now();
        Stroke(c, stroke);
        with = std::min(with, Seconds(start));
        benchmark::DoNotOptimize(c.pixels.data());
        benchmark::DoNotOptimize(plain.pixels.data());
    }
    cost.seconds = std::max(with - without, 0.0);
    return cost;
}

// ratio = cost / one warm memcpy of the bytes the step keeps.
void ReportAgainstKeptArea(benchmark::State& state, double seconds, size_t keptBytes) {
    const double floor = bench::MemcpyFloorSeconds(keptBytes);
    bench::ReportRatio(state, seconds, floor);
    state.counters["kept_KiB"] = double(keptBytes) / 1024.0;
    state.counters["memcpy_us"] = floor * 1e6;
}

// Peak resident memory (VmHWM) in KiB of a child process that runs fn.
long ChildPeakKiB(void (*fn)(int, int), int w, int h) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipeEnds[0]);
        fn(w, h);
        long peak = -1;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
        const ssize_t wrote = write(pipeEnds[1], &peak, sizeof peak);
        _exit(wrote == sizeof peak ? 0 : 1);
    }
    close(pipeEnds[1]);
    long peak = -1;
    if (read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return peak;
}

void PaintWithoutUndo(int w, int h) {
    CanvasModel c = BenchCanvas(w, h);
    c.undoEnabled = false;
    TenStrokes(c);
}
void PaintWithUndo(int w, int h) {
    CanvasModel c = BenchCanvas(w, h);
    TenStrokes(c);
}
// The whole-canvas copy per stroke that the list held before.
void PaintWithWholeCopies(int w, int h) {
    CanvasModel c = BenchCanvas(w, h);
    c.undoEnabled = false;
    std::vector<std::vector<uint8_t>> copies;
    for (int k = 0; k < c.maxUndoBuffers; ++k) {
        copies.push_back(c.pixels);
        Paint(c, Scribble(c, k));
    }
    benchmark::DoNotOptimize(copies.data());
}

}  // namespace

// Taking the step of one stroke on a full list (the steady state of painting).
static void BM_UndoSnapshot_vs_Memcpy(benchmark::State& state) {
    StepCost cost;
    for (auto _ : state) cost = MeasureStep(2048, 1536, 3, 30);
    ReportAgainstKeptArea(state, cost.seconds, cost.keptBytes);
    state.counters["step_us"] = cost.seconds * 1e6;
}
BENCHMARK(BM_UndoSnapshot_vs_Memcpy)
    ->Name("BM_UndoSnapshot_vs_Memcpy/2048x1536")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Undoing (or redoing) one stroke of a full list: ratio = one undo / one memcpy
// of the area a step keeps (the mean of the ten).
static void UndoOrRedo(benchmark::State& state, bool redo) {
    CanvasModel c = BenchCanvas(2048, 1536);
    TenStrokes(c);
    const size_t kept = c.undoPixels.TileBytes() / c.undoPixels.size();
    const auto rewind = [&] {
        if (redo)
            while (DoUndo(c)) {
            }
        else
            while (DoRedo(c)) {
            }
    };
    rewind();
    double total = 0;
    for (auto _ : state) {
        if ((redo ? c.undoPixels.RedoSize() : c.undoPixels.size()) == 0) {
            state.PauseTiming();
            rewind();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        if (redo)
            DoRedo(c);
        else
            DoUndo(c);
        total += Seconds(start);
    }
    ReportAgainstKeptArea(state, total / double(state.iterations()), kept);
}
static void BM_Undo_vs_Memcpy(benchmark::State& state) {
    UndoOrRedo(state, false);
}
static void BM_Redo_vs_Memcpy(benchmark::State& state) {
    UndoOrRedo(state, true);
}
BENCHMARK(BM_Undo_vs_Memcpy)->Name("BM_Undo_vs_Memcpy/2048x1536")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redo_vs_Memcpy)->Name("BM_Redo_vs_Memcpy/2048x1536")->Unit(benchmark::kMicrosecond);

// A full list of ten ordinary strokes: MiB held, the time the ten steps add
// against one memcpy of the area they keep (ratio), and the peak resident
// memory of painting them with steps, without, and with whole copies.
static void BM_UndoListMemory(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    CanvasModel c = BenchCanvas(w, h);
    double stepSeconds = 0;
    for (auto _ : state) {
        TenStrokes(c);
        stepSeconds = 0;
        for (int k = 0; k < c.maxUndoBuffers; ++k) stepSeconds += MeasureStep(w, h, k, 5).seconds;
    }
    state.counters["MiB"] = double(c.undoPixels.MemoryBytes()) / (1024.0 * 1024.0);
    state.counters["whole_copies_MiB"] =
        double(c.BufferBytes()) * c.maxUndoBuffers / (1024.0 * 1024.0);
    state.counters["steps"] = double(c.undoPixels.size());
    bench::ReportRatio(state, stepSeconds, bench::MemcpyFloorSeconds(c.undoPixels.TileBytes()));
    const long bare = ChildPeakKiB(PaintWithoutUndo, w, h);
    state.counters["VmHWM_MiB"] = double(ChildPeakKiB(PaintWithUndo, w, h)) / 1024.0;
    state.counters["VmHWM_added_MiB"] = double(ChildPeakKiB(PaintWithUndo, w, h) - bare) / 1024.0;
    state.counters["VmHWM_whole_copies_added_MiB"] =
        double(ChildPeakKiB(PaintWithWholeCopies, w, h) - bare) / 1024.0;
}
BENCHMARK(BM_UndoListMemory)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
