// Painting through the real stroke driver: scripted finger events go through
// the engine's input and UI event system of the app's painting screen, the
// canvas paints and uploads, and the scene and its controls are drawn, as in
// the app's main loop.
#include <chrono>
#include <cmath>
#include <vector>

#include "app/painting/PaintingScene.h"
#include "bench/BenchHosts.h"
#include "bench/BenchUtil.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/UiRenderer.h"

using namespace gravlin_Tintwell;

namespace {

constexpr int kWidth = 2048, kHeight = 1536;
constexpr int kSegments = 10;
constexpr double kFrameSeconds = 0.02;

// A closed path of ten 100 px segments (a regular decagon), so that every
// iteration continues the same drag where the previous one ended.
std::vector<engine::Vector2> Decagon(engine::Vector2 start) {
    std::vector<engine::Vector2> points{start};
    for (int k = 0; k < kSegments; ++k) {
        const float angle = float(k) * 2.0f * 3.14159265f / float(kSegments);
        points.push_back(points.back() + engine::Vector2{std::cos(angle), std::sin(angle)} * 100);
    }
    points.back() = start;
    return points;
}

engine::InputEvent FingerEvent(engine::InputEventType type, int64_t id, engine::Vector2 p) {
    return engine::PointerEvent(type, p.x, float(kHeight) - p.y, id);
}

// The app's painting screen (scene 1: the canvas filling the window behind
// its bars, drawer and palette, with its event system), on the fingers path.
class PaintingScene {
public:
    PaintingScene() {
        engine.SetWindowSize(kWidth, kHeight);
        host.windowSize = {kWidth, kHeight};
        engine::TextRasterizer::SetCurrent(&rasterizer);
        engine.scenes().RegisterScene(1, "Painting", [this](engine::Scene& scene) {
            canvas = app::BuildPaintingScene(scene).canvas;
            canvas->enableTouch = true;
            canvas->realTimeTexUpdate = false;  // the iteration sets when the upload falls
            canvas->textureUpdateSpeed = 0;
        });
        engine.scenes().LoadScene(1);
        Frame({});
        Frame({});
        canvas->SetBrushSize(24);
    }
    ~PaintingScene() { engine::TextRasterizer::SetCurrent(nullptr); }

    void Frame(const std::vector<engine::InputEvent>& events) {
        engine.BeginFrame(kFrameSeconds, events);
        renderer.Render();
        host.EndFrame();
        engine.EndFrame();
    }

    void Down(int64_t id, engine::Vector2 p) {
        Frame({FingerEvent(engine::InputEventType::FingerDown, id, p)});
    }
    void Up(int64_t id, engine::Vector2 p) {
        Frame({FingerEvent(engine::InputEventType::FingerUp, id, p)});
    }

    // One 100 px segment per finger and frame, ten frames, one upload in the last.
    void Drag(const std::vector<const std::vector<engine::Vector2>*>& paths) {
        canvas->nextTextureUpdate = engine::Time::time() + float(kFrameSeconds * 9.5);
        for (int k = 1; k <= kSegments; ++k) {
            std::vector<engine::InputEvent> events;
            for (size_t f = 0; f < paths.size(); ++f)
                events.push_back(FingerEvent(engine::InputEventType::FingerMove, int64_t(f),
                                             (*paths[f])[size_t(k)]));
            Frame(events);
        }
    }

    // Pixels with paint on the white sheet (the sheet is fitted between the
    // bars: a screen point is not the canvas pixel of the same numbers).
    size_t PaintedPixels() const {
        size_t n = 0;
        for (size_t i = 0; i + 4 <= canvas->pixels.size(); i += 4)
            n += canvas->pixels[i] != 255 || canvas->pixels[i + 1] != 255 ||
                 canvas->pixels[i + 2] != 255;
        return n;
    }

    engine::Engine engine;
    bench::UploadingHost host;
    engine::SceneRenderer renderer{host};
    engine::UiRenderer ui{renderer};
    engine::BoxTextRasterizer rasterizer;
    Tintwell* canvas = nullptr;
};

// Between the screen's bottom and top bars, clear of the palette and toggles.
const std::vector<engine::Vector2> kPathA = Decagon({300.5f, 300.5f});
const std::vector<engine::Vector2> kPathB = Decagon({1300.5f, 700.5f});

// The canvas's own share of that frame: the same dabs and joining lines, and
// the copy of the buffer into the display texture.
double CanvasPartSeconds(Tintwell& canvas, const std::vector<engine::Vector2>& path) {
    return bench::TimeOnce(
        [&] {
            for (size_t k = 1; k < path.size(); ++k) {
                canvas.DrawCircle(int(path[k].x), int(path[k].y));
                canvas.DrawLine(path[k - 1], path[k]);
            }
            canvas.UpdateTexture();
        },
        20);
}

}  // namespace

// A fast finger drag of ten 100 px segments at brushSize 24 with one upload of
// the 2048 x 1536 canvas, each segment one engine frame (input, UI routing,
// driver, scene and UI drawing). frame_ms is the whole; ratio = canvas part /
// one memcpy of the canvas.
static void BM_StrokeFrame_vs_Memcpy(benchmark::State& state) {
    PaintingScene scene;
    scene.Down(0, kPathA[0]);
    scene.Drag({&kPathA});
    if (scene.PaintedPixels() == 0) {
        state.SkipWithError("the drag did not paint");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Drag({&kPathA});
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frame = state.iterations() ? total / double(state.iterations()) : 0;
    const double memcpy = bench::MemcpyFloorSeconds(scene.canvas->BufferBytes());
    const double canvasPart = CanvasPartSeconds(*scene.canvas, kPathA);
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["canvas_ms"] = canvasPart * 1e3;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    bench::ReportRatio(state, canvasPart, memcpy);
}
BENCHMARK(BM_StrokeFrame_vs_Memcpy)
    ->Name("BM_StrokeFrame_vs_Memcpy/2048x1536/10x100px")
    ->Unit(benchmark::kMillisecond);

// The same frame with a second finger painting its own drag; ratio = two
// fingers / one finger, measured in the same run (below 2: the frame's fixed
// costs and the upload are shared).
static void BM_StrokeFrame_TwoFingers_vs_One(benchmark::State& state) {
    PaintingScene scene;
    scene.Down(0, kPathA[0]);
    scene.Drag({&kPathA});
    const double one = bench::TimeOnce([&] { scene.Drag({&kPathA}); }, 20);
    // The first finger paints over its own path again: more paint is the second's.
    const size_t oneFinger = scene.PaintedPixels();
    scene.Down(1, kPathB[0]);
    scene.Drag({&kPathA, &kPathB});
    if (scene.PaintedPixels() <= oneFinger) {
        state.SkipWithError("the second finger did not paint");
        return;
    }
    for (auto _ : state) scene.Drag({&kPathA, &kPathB});
    const double two = bench::TimeOnce([&] { scene.Drag({&kPathA, &kPathB}); }, 20);
    state.counters["one_finger_ms"] = one * 1e3;
    state.counters["two_fingers_ms"] = two * 1e3;
    state.counters["ratio"] = one > 0 ? two / one : 0;
}
BENCHMARK(BM_StrokeFrame_TwoFingers_vs_One)
    ->Name("BM_StrokeFrame_TwoFingers_vs_One/2048x1536/10x100px")
    ->Unit(benchmark::kMillisecond);
