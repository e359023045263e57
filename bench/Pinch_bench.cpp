// A pinch frame on the app's painting screen in the zoom mode: the zoom
// camera follows two fingers, and the scene (a 2048 x 1536 canvas with the
// line art of a page composed into it) and its controls are drawn
// through the moved camera. Uploads are paid for as a driver would copy them,
// so a frame that sends the canvas again shows in the figure.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "app/painting/PaintingScene.h"
#include "bench/BenchHosts.h"
#include "bench/BenchUtil.h"
#include "canvas/Tintwell.h"
#include "controls/PinchZoomCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int kWindowW = 1280, kWindowH = 800;
constexpr double kFrameSeconds = 1.0 / 60.0;

engine::InputEvent FingerAt(engine::InputEventType type, int64_t id, float x) {
    return engine::PointerEvent(type, x, 400, id);
}

class PinchScene {
public:
    PinchScene() {
        engine.SetWindowSize(kWindowW, kWindowH);
        host.windowSize = {kWindowW, kWindowH};
        engine::TextRasterizer::SetCurrent(&rasterizer);
        engine.scenes().RegisterScene(1, "Painting", [this](engine::Scene& scene) {
            canvas = app::BuildPaintingScene(scene).canvas;
            canvas->overrideResolution = true;
            canvas->overrideWidth = 2048;
            canvas->overrideHeight = 1536;
        });
        engine.scenes().LoadScene(1);
        Frame({});
        // A page's line art over it, as in colouring mode, and the zoom mode
        // on, as the zoom toggle leaves it: two fingers pinch.
        auto page = engine::Texture2D::Create(2048, 1536, "page");
        std::vector<uint8_t> lines(page->RawData().size(), 0);
        for (size_t row = 0; row < 1536; row += 64)
            for (size_t x = 0; x < 2048; ++x) lines[(row * 2048 + x) * 4 + 3] = 255;
        page->LoadRawTextureData(lines);
        canvas->SetMaskImage(page);
        if (auto* zoom = engine::Engine::FindObjectOfType<PinchZoomCamera>()) zoom->ZoomArea(true);
        canvas->SetPanZoomMode(true);
        Frame({});
        Frame({FingerAt(engine::InputEventType::FingerDown, 1, 540),
               FingerAt(engine::InputEventType::FingerDown, 2, 740)});
    }
    ~PinchScene() { engine::TextRasterizer::SetCurrent(nullptr); }

    void Frame(const std::vector<engine::InputEvent>& events) {
        engine.BeginFrame(kFrameSeconds, events);
        renderer.Render();
        host.EndFrame();
        engine.EndFrame();
    }
    // The fingers 200 + 2 * spread pixels apart.
    void Spread(float spread) {
        Frame({FingerAt(engine::InputEventType::FingerMove, 1, 540 - spread),
               FingerAt(engine::InputEventType::FingerMove, 2, 740 + spread)});
    }

    engine::Engine engine;
    bench::UploadingHost host;
    engine::SceneRenderer renderer{host};
    engine::UiRenderer ui{renderer};
    engine::BoxTextRasterizer rasterizer;
    gravlin_Tintwell::Tintwell* canvas = nullptr;
};

}  // namespace

// One frame of a pinch going in and out between 1x and 4x (camera update,
// limits, scene and controls drawn). ratio = the frame / one memcpy of the
// canvas, the floor of any redraw that touched its pixels.
static void BM_PinchFrame(benchmark::State& state) {
    PinchScene scene;
    engine::Camera* camera = engine::Camera::main();
    const float rest = camera ? camera->orthographicSize : 0;
    scene.Spread(150);
    if (!camera || !(camera->orthographicSize < rest)) {
        state.SkipWithError("the pinch did not zoom");
        return;
    }
    const auto canvasUploads = [&] {
        int uploads = 0;
        for (const auto& [id, texture] : scene.host.textures)
            if (texture.width == scene.canvas->texWidth) uploads += texture.uploads;
        return uploads;
    };
    const int uploadsBefore = canvasUploads();
    int k = 0;
    double total = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const float spread = float(k++ % 10) * 20;  // in by steps, then out at once
        const auto start = std::chrono::steady_clock::now();
        scene.Spread(spread);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += took;
        frames.push_back(took);
    }
    const double frame = state.iterations() ? total / double(state.iterations()) : 0;
    const double memcpy = bench::MemcpyFloorSeconds(scene.canvas->BufferBytes());
    state.counters["frame_ms"] = frame * 1e3;
    // A hitch in one frame is what a child sees, whatever the mean: the 99th
    // percentile (the very worst is mostly the machine's other work).
    if (!frames.empty()) {
        const auto p99 = frames.begin() + std::ptrdiff_t(frames.size() * 99 / 100);
        std::nth_element(frames.begin(), p99, frames.end());
        state.counters["p99_frame_ms"] = *p99 * 1e3;
    }
    // Zooming changes no pixel of the canvas: it should never be sent again.
    state.counters["canvas_uploads"] = canvasUploads() - uploadsBefore;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    bench::ReportRatio(state, frame, memcpy);
}
BENCHMARK(BM_PinchFrame)->Name("BM_PinchFrame/2048x1536/1280x800")->Unit(benchmark::kMillisecond);
