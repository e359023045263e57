// Undo steps of ordinary strokes: the cost of taking a step and of undoing and
// redoing it against one memcpy of the area the step changed (the rows of its
// tiles copied out of the canvas, as a snapshot of that area would), and the
// memory of a full list against the whole copies it used to hold.
#include <malloc.h>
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
constexpr int kW = 2048, kH = 1536;
constexpr Color32 kFirst{255, 0, 0, 255}, kRepaint{30, 100, 230, 255};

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

// The steady state of painting: a full list that has dropped older steps.
void FullList(CanvasModel& c) {
    TenStrokes(c);
    SetPaintColor(c, kRepaint);
    TenStrokes(c);
    SetPaintColor(c, kFirst);
    TenStrokes(c);
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The part of the canvas a stroke changed: the rows of every tile that holds
// a changed pixel.
struct Area {
    struct Rows {
        int x0, y0, w, h;
    };
    std::vector<Rows> tiles;
    size_t bytes = 0;
};

Area ChangedArea(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, int w,
                 int h) {
    constexpr int t = UndoList::kTile;
    Area area;
    for (int y0 = 0; y0 < h; y0 += t)
        for (int x0 = 0; x0 < w; x0 += t) {
            const int tw = std::min(t, w - x0), th = std::min(t, h - y0);
            bool changed = false;
            for (int y = y0; y < y0 + th && !changed; ++y) {
                const size_t at = (size_t(y) * size_t(w) + size_t(x0)) * 4;
                changed = std::memcmp(&before[at], &after[at], size_t(tw) * 4) != 0;
            }
            if (!changed) continue;
            area.tiles.push_back({x0, y0, tw, th});
            area.bytes += size_t(tw) * size_t(th) * 4;
        }
    return area;
}

// One memcpy of the area out of the canvas into `out`.
double CopyAreaSeconds(const CanvasModel& c, const Area& area, std::vector<uint8_t>& out) {
    out.resize(area.bytes);
    const auto start = Clock::now();
    uint8_t* to = out.data();
    for (const Area::Rows& r : area.tiles)
        for (int y = r.y0; y < r.y0 + r.h; ++y) {
            const size_t n = size_t(r.w) * 4;
            std::memcpy(to, &c.pixels[(size_t(y) * size_t(c.texWidth) + size_t(r.x0)) * 4], n);
            to += n;
        }
    benchmark::DoNotOptimize(out.data());
    return Seconds(start);
}

// Taking the step of stroke k again, in another colour, on a full list,
// best of `repeats` on a fresh list each: the
// stroke with its step minus the same stroke without one, and one memcpy of
// the area it changed, measured in the same state.
struct StepCost {
    double seconds = 0, floor = 0;
    size_t bytes = 0;
};
StepCost MeasureStep(int w, int h, int k, int repeats) {
    double with = 1e30, without = 1e30, floor = 1e30;
    StepCost cost;
    std::vector<uint8_t> copy;
    for (int r = 0; r < repeats; ++r) {
        CanvasModel c = BenchCanvas(w, h);
        FullList(c);
        SetPaintColor(c, kRepaint);
        const auto stroke = Scribble(c, k);
        CanvasModel plain = c;
        plain.undoEnabled = false;
        plain.undoPixels.clear();
        CanvasModel probe = plain;
        Paint(probe, stroke);
        const Area area = ChangedArea(c.pixels, probe.pixels, w, h);
        cost.bytes = area.bytes;
        floor = std::min(floor, CopyAreaSeconds(c, area, copy));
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
    cost.floor = floor;
    return cost;
}

// ratio = cost / one memcpy of the area (how many memcpys it costs).
void ReportAgainstArea(benchmark::State& state, double seconds, double floor, size_t bytes) {
    bench::ReportRatio(state, seconds, floor);
    state.counters["area_KiB"] = double(bytes) / 1024.0;
    state.counters["memcpy_us"] = floor * 1e6;
    state.counters["warm_memcpy_us"] = bench::MemcpyFloorSeconds(bytes) * 1e6;
}

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// The peak resident memory (VmHWM) that running fn adds, in KiB, measured in
// a child process whose peak is first reset to what it holds at the start.
long ChildAddedPeakKiB(void (*fn)(int, int), int w, int h) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipeEnds[0]);
        // Free memory left by the parent's benchmarks must not serve fn unseen.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long start = StatusKiB("VmRSS");
        fn(w, h);
        const long added = StatusKiB("VmHWM") - start;
        const ssize_t wrote = write(pipeEnds[1], &added, sizeof added);
        _exit(wrote == sizeof added ? 0 : 1);
    }
    close(pipeEnds[1]);
    long added = -1;
    if (read(pipeEnds[0], &added, sizeof added) != sizeof added) added = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return added;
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

// The reference: the time the whole copies of ten strokes take on a full list
// (the oldest copy freed, a new one taken), best of `repeats`.
double WholeCopySeconds(int w, int h, int repeats) {
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        CanvasModel c = BenchCanvas(w, h);
        c.undoEnabled = false;
        std::vector<std::vector<uint8_t>> copies(size_t(c.maxUndoBuffers), c.pixels);
        double total = 0;
        for (int k = 0; k < c.maxUndoBuffers; ++k) {
            const auto start = Clock::now();
            copies.erase(copies.begin());
            copies.push_back(c.pixels);
            benchmark::DoNotOptimize(copies.back().data());
            total += Seconds(start);
            Paint(c, Scribble(c, k));
        }
        best = std::min(best, total);
    }
    return best;
}

}  // namespace

// Taking the step of one stroke on a full list: ratio = the step / one memcpy
// of the area the stroke changed.
static void BM_UndoSnapshot_vs_Memcpy(benchmark::State& state) {
    StepCost cost;
    for (auto _ : state) cost = MeasureStep(kW, kH, 3, 30);
    ReportAgainstArea(state, cost.seconds, cost.floor, cost.bytes);
    state.counters["step_us"] = cost.seconds * 1e6;
}
BENCHMARK(BM_UndoSnapshot_vs_Memcpy)
    ->Name("BM_UndoSnapshot_vs_Memcpy/2048x1536")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Undoing (or redoing) the ten strokes of a full list one after the other:
// ratio = one undo / one memcpy of the area its stroke changed. Rounds of the
// ten undos alternate with rounds of the ten copies in the same order, each
// after the same rewind, so both meet the canvas in the same state.
static void UndoOrRedo(benchmark::State& state, bool redo) {
    CanvasModel c = BenchCanvas(kW, kH);
    std::vector<Area> areas;
    for (int k = 0; k < c.maxUndoBuffers; ++k) {
        const std::vector<uint8_t> before = c.pixels;
        Stroke(c, Scribble(c, k));
        areas.push_back(ChangedArea(before, c.pixels, kW, kH));
    }
    size_t bytes = 0;
    for (const Area& a : areas) bytes += a.bytes;
    const auto rewind = [&] {
        if (redo)
            while (DoUndo(c)) {
            }
        else
            while (DoRedo(c)) {
            }
    };
    const int n = c.maxUndoBuffers;
    std::vector<uint8_t> copy;
    double total = 0, floor = 0;
    for (auto _ : state) {
        rewind();
        for (int i = 0; i < n; ++i) {
            const auto start = Clock::now();
            if (redo)
                DoRedo(c);
            else
                DoUndo(c);
            total += Seconds(start);
        }
        rewind();
        // Undo visits the strokes newest first, redo oldest first.
        for (int i = 0; i < n; ++i)
            floor += CopyAreaSeconds(c, areas[size_t(redo ? i : n - 1 - i)], copy);
    }
    const double undos = double(n) * double(state.iterations());
    ReportAgainstArea(state, total / undos, floor / undos, bytes / areas.size());
}
static void BM_Undo_vs_Memcpy(benchmark::State& state) {
    UndoOrRedo(state, false);
}
static void BM_Redo_vs_Memcpy(benchmark::State& state) {
    UndoOrRedo(state, true);
}
BENCHMARK(BM_Undo_vs_Memcpy)
    ->Name("BM_Undo_vs_Memcpy/2048x1536")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redo_vs_Memcpy)
    ->Name("BM_Redo_vs_Memcpy/2048x1536")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// A full list of ten ordinary strokes: MiB held; ratio = how many times faster
// the ten steps are than the whole copies of the same strokes; ratio_memcpy =
// the steps' time in memcpys of the area they changed; and the peak resident
// memory of painting them with steps, without, and with whole copies.
static void BM_UndoListMemory(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    CanvasModel c = BenchCanvas(w, h);
    double stepSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        FullList(c);
        stepSeconds = floorSeconds = 0;
        for (int k = 0; k < c.maxUndoBuffers; ++k) {
            const StepCost cost = MeasureStep(w, h, k, 5);
            stepSeconds += cost.seconds;
            floorSeconds += cost.floor;
        }
    }
    const double wholeCopies = WholeCopySeconds(w, h, 3);
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["MiB"] = double(c.undoPixels.MemoryBytes()) / kMiB;
    state.counters["whole_copies_MiB"] = double(c.BufferBytes()) * c.maxUndoBuffers / kMiB;
    state.counters["steps"] = double(c.undoPixels.size());
    bench::ReportRatio(state, wholeCopies, stepSeconds);
    state.counters["ratio_memcpy"] = stepSeconds / floorSeconds;
    state.counters["steps_us"] = stepSeconds * 1e6;
    state.counters["whole_copies_us"] = wholeCopies * 1e6;
    // What painting the ten strokes adds to the peak with steps and with whole
    // copies, over painting them without undo.
    const long bare = ChildAddedPeakKiB(PaintWithoutUndo, w, h);
    state.counters["VmHWM_added_MiB"] =
        double(ChildAddedPeakKiB(PaintWithUndo, w, h) - bare) / 1024.0;
    state.counters["VmHWM_whole_copies_added_MiB"] =
        double(ChildAddedPeakKiB(PaintWithWholeCopies, w, h) - bare) / 1024.0;
}
BENCHMARK(BM_UndoListMemory)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
