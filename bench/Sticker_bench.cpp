// The painting screen with 20 text and 20 picture stickers over a 2048 x 1536
// canvas, against the same screen with the sticker layers switched off:
// ratio = frame without / frame with (1 means free); extra_ms is what the
// stickers add (budget 4 ms). Text is drawn again only when it changes, so
// text_redraws counts the label rasterisations over all measured frames.
// BM_StickerSaveLoad stores and restores 40 stickers through the layers
// (budget 2 ms), against writing and reading the same entries as plain
// strings; on the store file it includes the end-of-frame commit of the save,
// which runs on the main thread too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/painting/PaintingScene.h"
#include "app/painting/PaintingStickers.h"
#include "bench/BenchUtil.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "stickers/EditImage.h"
#include "stickers/EditText.h"
#include "stickers/ImageManager.h"
#include "stickers/TextManager.h"
#include "testsupport/TempDir.h"

namespace {

class NullHost final : public engine::FakeHost {
public:
    void UploadTexture(engine::TextureId, const uint8_t*) override {}
    void DrawTriangles(engine::TextureId, const engine::Vertex2D*, int, const int*, int) override {}
};

constexpr int kEach = 20;

struct StickerScreen {
    engine::Engine engine;
    NullHost host;
    engine::TextureUploader uploader{host};
    engine::UiRenderer renderer;
    engine::BoxTextRasterizer rasterizer;
    std::unique_ptr<engine::SettingsStore> store;

    explicit StickerScreen(
        std::unique_ptr<engine::SettingsStore> settings = engine::SettingsStore::OpenInMemory())
        : store(std::move(settings)) {
        engine.SetWindowSize(1280, 800);
        engine::TextRasterizer::SetCurrent(&rasterizer);
        engine::Prefs::SetCurrent(store.get());
        engine.scenes().RegisterScene(1, "Painting", [](engine::Scene& scene) {
            const app::PaintingScreen screen = app::BuildPaintingScene(scene);
            screen.canvas->SetMaskImage(engine::Texture2D::Create(2048, 1536, "bench_page"));
            app::AttachStickers(scene, screen);
        });
        engine.scenes().LoadScene(1);
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~StickerScreen() {
        engine.scenes().UnloadAll();
        engine::TextRasterizer::SetCurrent(nullptr);
        engine::Prefs::SetCurrent(nullptr);
    }
    void Frame() {
        engine.BeginFrame(1.0 / 60, {});
        host.BeginFrame({});
        renderer.Draw(host, uploader);
        engine.EndFrame();
    }
    void Place() {
        auto* texts = stickers::TextManager::instance.get();
        auto* images = stickers::ImageManager::instance.get();
        for (int i = 0; i < kEach; ++i) {
            const float x = float(i % 5) * 220 - 440, y = float(i / 5) * 120 - 180;
            stickers::EditText& t = texts->AddSticker(i % 4);
            t.Apply(
                {x, y, 0.2f, 0.4f, 0.8f, float(i * 17), "Sticker " + std::to_string(i), 40, i % 4});
            t.OnAllowButton();
            stickers::EditImage& p = images->AddSticker(i);
            p.Apply({x + 60, y + 40, float(i * 23), i}, images->sprites);
            p.OnAllowButton();
        }
    }
};

double MeanFrame(StickerScreen& screen, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) screen.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

size_t Redraws() {
    size_t n = 0;
    for (auto* text : engine::Engine::FindObjectsOfType<engine::Text>())
        n += size_t(text->renderCount());
    return n;
}

// The mean frame with the stickers `place` puts on the screen against the
// same screen with the sticker layers off.
void MeasureFrames(benchmark::State& state, StickerScreen& screen,
                   const std::function<void()>& place) {
    engine::SceneObject* layers = engine::Engine::Find("Stickers");
    layers->SetActive(false);
    screen.Frame();
    const double without = MeanFrame(screen, 60);
    layers->SetActive(true);
    place();
    for (int i = 0; i < 3; ++i) screen.Frame();
    const size_t before = Redraws();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.Frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double with = total / double(state.iterations());
    bench::ReportRatio(state, without, with);
    state.counters["frame_ms"] = with * 1e3;
    state.counters["without_ms"] = without * 1e3;
    state.counters["extra_ms"] = (with - without) * 1e3;
    state.counters["text_redraws"] = double(Redraws() - before);
}

void BM_StickerFrame(benchmark::State& state) {
    StickerScreen screen;
    MeasureFrames(state, screen, [&] { screen.Place(); });
}
BENCHMARK(BM_StickerFrame)
    ->Name("BM_StickerFrame/20text20pictures_vs_NoStickers")
    ->Unit(benchmark::kMillisecond);

// A page full of large text: 100 stickers of 40 letters at the largest size,
// each running far past the screen, against the same screen without them.
void BM_LargeTextStickerFrame(benchmark::State& state) {
    StickerScreen screen;
    MeasureFrames(state, screen, [] {
        auto* texts = stickers::TextManager::instance.get();
        for (int i = 0; i < 100; ++i) {
            stickers::EditText& t = texts->AddSticker(i % 4);
            t.Apply({float(-400 + (i % 10) * 80), float(-300 + (i / 10) * 60), 0.2f, 0.4f, 0.8f,
                     float(i * 7 % 360), std::string(40, char('A' + i % 26)), 400, i % 4});
            t.OnAllowButton();
        }
    });
}
BENCHMARK(BM_LargeTextStickerFrame)
    ->Name("BM_StickerFrame/100LargeTexts_vs_NoStickers")
    ->Unit(benchmark::kMillisecond);

void BM_StickerSaveLoad(benchmark::State& state) {
    const bool onFile = state.range(0) == 1;
    testsupport::TempDir dir;
    StickerScreen screen(onFile ? engine::SettingsStore::Open(dir / engine::kSettingsFileName)
                                : engine::SettingsStore::OpenInMemory());
    screen.Place();
    screen.Frame();
    engine::SettingsStore& store = *screen.store;
    const double reference = bench::TimeOnce([&] {
        for (int i = 0; i < 6 * kEach + 3 * kEach; ++i)
            store.SetString("plain" + std::to_string(i), "12.5,-3");
        store.CommitPending();
        for (int i = 0; i < 6 * kEach + 3 * kEach; ++i)
            benchmark::DoNotOptimize(store.GetString("plain" + std::to_string(i)));
    });
    auto* texts = stickers::TextManager::instance.get();
    auto* images = stickers::ImageManager::instance.get();
    stickers::StickerManager::artworkKey = [] { return std::optional<std::string>("bench_page"); };
    double save = 0, commit = 0, load = 0;
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        texts->Save();
        images->Save();
        save += since(start);
        start = std::chrono::steady_clock::now();
        store.CommitPending();  // what the end of the frame does
        commit += since(start);
        state.PauseTiming();
        texts->Delete();  // the page left and opened again: an empty layer
        images->Delete();
        screen.Frame();
        state.ResumeTiming();
        start = std::chrono::steady_clock::now();
        texts->Load();
        images->Load();
        load += since(start);
    }
    const double n = double(state.iterations());
    if (texts->StickerCount() != kEach || images->StickerCount() != kEach)
        state.SkipWithError("stickers did not come back");
    bench::ReportRatio(state, reference, (save + commit + load) / n);
    state.counters["save_load_ms"] = (save + commit + load) / n * 1e3;
    state.counters["save_ms"] = save / n * 1e3;
    state.counters["commit_ms"] = commit / n * 1e3;
    state.counters["load_ms"] = load / n * 1e3;
}
BENCHMARK(BM_StickerSaveLoad)
    ->Name("BM_StickerSaveLoad/40stickers_vs_PlainStrings")
    ->ArgName("onStoreFile")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
