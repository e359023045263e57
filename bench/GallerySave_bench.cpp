// How long saving the screen to the gallery holds up the main thread: the
// read of the frame about to be shown (into the memory of the last save) and
// the hand-over to the saver's thread,
// against the plain path of capturing and encoding with the PNG library's
// defaults in the same frame. Once on the fake host (the engine's and the
// saver's own cost) and once on SDL's headless renderer (the real read back).
#include <chrono>
#include <cstring>
#include <functional>

#include "artwork/ScreenCapture.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/SceneRenderer.h"
#include "standins/services/DesktopGallerySaver.h"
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

// Saves `iterations` frames drawn by `drawFrame` (untimed: the frame is drawn
// whether or not it is saved) and reports the main thread's share of a save.
void MeasureSaves(benchmark::State& state, engine::Host& host,
                  const std::function<void()>& drawFrame) {
    const engine::Size size = host.WindowSize();
    engine::Engine engine;
    engine.SetWindowSize(size.width, size.height);
    engine::SceneRenderer renderer(host);
    testsupport::TempDir dir;
    platform::DesktopGallerySaver saver(dir / "Pictures");

    const double reference = bench::TimeOnce(
        [&] {
            drawFrame();
            std::vector<uint8_t> rgba;
            host.ReadPixels({0, 0, size.width, size.height}, rgba);
            auto png = engine::EncodePngWithLibraryDefaults(rgba, size.width, size.height,
                                                            engine::RowOrder::TopFirst);
            benchmark::DoNotOptimize(png->data());
            host.EndFrame();
        },
        3);
    double total = 0, first = -1;
    for (auto _ : state) {
        drawFrame();
        const auto start = Clock::now();
        artwork::ScreenCaptureRequest capture(saver.SpareBuffer());
        renderer.ReadRequestedFrame();
        std::optional<artwork::ScreenImage> shot = capture.Take();
        saver.SaveImage(std::move(*shot), "MyPictures", "bench.png", nullptr);
        const double stall = std::chrono::duration<double>(Clock::now() - start).count();
        host.EndFrame();
        state.SetIterationTime(stall);
        total += stall;
        if (first < 0) first = stall;
        saver.WaitForSaves();  // the next save starts on an idle machine
    }
    state.counters["stall_ms"] = total / double(state.iterations()) * 1000;
    state.counters["first_ms"] = first * 1000;  // no memory of an earlier save yet
    state.counters["reference_ms"] = reference * 1000;
    bench::ReportRatio(state, reference, total / double(state.iterations()));
}

void BM_GallerySave(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    engine::Log::SetQuiet(true);
    engine::FakeHost host;
    host.windowSize = {w, h};
    host.screen = PaintingScreenPixels(w, h);
    MeasureSaves(state, host, [] {});
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_GallerySave)
    ->Name("BM_GallerySave/vsLibpngOnMainThread")
    ->Args({1280, 800})
    ->Args({2560, 1600})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

void BM_GallerySaveSdl(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    engine::HostOptions options;
    options.width = w;
    options.height = h;
    options.headless = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::platform::SdlHost> host =
        engine::platform::SdlHost::Create(options, error);
    if (!host) {
        state.SkipWithError(("no SDL host: " + error).c_str());
        return;
    }
    engine::Log::SetQuiet(true);
    const engine::TextureId screen = host->CreateTexture(w, h, engine::TextureFilter::Nearest);
    host->UploadTexture(screen, PaintingScreenPixels(w, h).data());
    const float fw = float(w), fh = float(h);
    const engine::Vertex2D quad[4] = {{0, 0, 0, 0}, {fw, 0, 1, 0}, {fw, fh, 1, 1}, {0, fh, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    MeasureSaves(state, *host, [&] {
        host->BeginFrame({255, 255, 255, 255});
        host->DrawTriangles(screen, quad, 4, indices, 6);
        std::vector<uint8_t> pixel;
        host->ReadPixels({0, 0, 1, 1}, pixel);  // the frame's drawing, done before any save
    });
    host->DestroyTexture(screen);
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_GallerySaveSdl)
    ->Name("BM_GallerySave/sdlReadBack/vsLibpngOnMainThread")
    ->Args({1280, 800})
    ->Args({2560, 1600})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
