// How long saving the screen to the gallery holds up the main thread: the
// capture and the hand-over to the saver's thread, against the plain path of
// capturing and encoding with the PNG library's defaults in the same frame.
#include <chrono>
#include <cstring>

#include "artwork/ScreenCapture.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/SceneRenderer.h"
#include "platform/DesktopGallerySaver.h"
#include "testsupport/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// A screen as the painting screen looks: flat bars, a white sheet and strokes.
std::vector<uint8_t> PaintingScreenPixels(int w, int h) {
    std::vector<uint8_t> pixels(size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &pixels[(size_t(y) * w + x) * 4];
            const bool bar = y < h / 7 || y > h - h / 9;
            const bool stroke = ((x + 2 * y) / 23) % 9 == 0 || ((3 * x - y) / 31) % 11 == 0;
            if (bar)
                std::memcpy(p, "\xFF\xF7\xE0\xFF", 4);
            else if (stroke)
                std::memcpy(p, "\xE6\x19\x2D\xFF", 4);
        }
    return pixels;
}

void BM_GallerySave(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    engine::Log::SetQuiet(true);
    engine::FakeHost host;
    host.windowSize = {w, h};
    host.screen = PaintingScreenPixels(w, h);
    engine::Engine engine;
    engine.SetWindowSize(w, h);
    engine::SceneRenderer renderer(host);
    testsupport::TempDir dir;
    platform::DesktopGallerySaver saver(dir / "Pictures");

    const double reference = bench::TimeOnce(
        [&] {
            auto shot = artwork::CaptureScreen();
            auto png =
                engine::EncodePngWithLibraryDefaults(shot->rgba, w, h, engine::RowOrder::TopFirst);
            benchmark::DoNotOptimize(png->data());
        },
        3);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto shot = artwork::CaptureScreen();
        saver.SaveImage(std::move(*shot), "MyPictures", "bench.png", nullptr);
        const double stall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(stall);
        total += stall;
        saver.WaitForSaves();  // the next save starts on an idle machine
    }
    state.counters["stall_ms"] = total / double(state.iterations()) * 1000;
    state.counters["reference_ms"] = reference * 1000;
    bench::ReportRatio(state, reference, total / double(state.iterations()));
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_GallerySave)
    ->Name("BM_GallerySave/vsLibpngOnMainThread")
    ->Args({1280, 800})
    ->Args({2560, 1600})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
