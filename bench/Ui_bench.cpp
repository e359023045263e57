#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchScreen.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;
using bench::BuildScreen;
using bench::NullHost;

// One frame: input routed by the event system, layout, mesh and draw calls.
void RunUiFrame(Engine& engine, Host& host, UiRenderer& renderer, TextureUploader& uploader,
                float& x) {
    InputEvent move;
    move.type = InputEventType::MouseMove;
    move.x = x = x > 1200 ? 0 : x + 7;
    move.y = 300;
    engine.BeginFrame(0.016, {move});  // the event system routes in its update
    host.BeginFrame({});
    renderer.Draw(host, uploader);
    engine.EndFrame();
}

// A full screen of controls per frame, against the same frames when every
// label changes its text each frame (so each is laid out, rasterised and
// uploaded again): ratio = that reference / the normal frame, what drawing
// text only on change saves. The budget is 2 ms a frame (frame_ms).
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
    std::vector<Text*> labels = Engine::FindObjectsOfType<Text>();
    std::vector<std::string> texts;
    for (Text* t : labels) texts.push_back(t->text);
    engine.BeginFrame(0.016, {});
    engine.EndFrame();
    float x = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunUiFrame(engine, host, renderer, uploader, x);
        benchmark::DoNotOptimize(events->IsPointerOverGameObject());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frame = state.iterations() ? total / double(state.iterations()) : 0;
    constexpr int kReferenceFrames = 20;
    int flip = 0;
    const double reference = bench::TimeOnce([&] {
                                 for (int i = 0; i < kReferenceFrames; ++i) {
                                     ++flip;
                                     for (size_t l = 0; l < labels.size(); ++l)
                                         labels[l]->text = texts[l] + (flip % 2 ? "!" : "");
                                     RunUiFrame(engine, host, renderer, uploader, x);
                                 }
                             }) /
                             kReferenceFrames;
    bench::ReportRatio(state, reference, frame);
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["changing_text_ms"] = reference * 1e3;
    state.counters["labels"] = double(labels.size());
    TextRasterizer::SetCurrent(nullptr);
}
BENCHMARK(BM_UiFrame)->Name("BM_UiFrame/60controls_vs_ChangingText")->Unit(benchmark::kMicrosecond);

}  // namespace
