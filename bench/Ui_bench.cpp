#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;
using bench::BuildScreen;
using bench::NullHost;

void BM_UiFrame(benchmark::State& state) {
    Engine engine;
    engine.SetWindowSize(1280, 800);
    BoxTextRasterizer rasterizer;
    TextRasterizer::SetCurrent(&rasterizer);
    NullHost host;
    TextureUploader uploader(host);
    UiRenderer renderer;
    BuildScreen();
    EventSystem* events = Engine::FindObjectOfType<EventSystem>();
    engine.BeginFrame(0.016, {});
    engine.EndFrame();
    float x = 0;
    for (auto _ : state) {
        InputEvent move;
        move.type = InputEventType::MouseMove;
        move.x = x = x > 1200 ? 0 : x + 7;
        move.y = 300;
        engine.BeginFrame(0.016, {move});  // the event system routes in its update
        host.BeginFrame({});
        renderer.Draw(host, uploader);
        engine.EndFrame();
        benchmark::DoNotOptimize(events->IsPointerOverGameObject());
    }
    TextRasterizer::SetCurrent(nullptr);
}
BENCHMARK(BM_UiFrame)->Name("BM_UiFrame/60controls")->Unit(benchmark::kMicrosecond);

}  // namespace
