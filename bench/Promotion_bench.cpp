// The longest frame while the cross-promotion's pictures go from the store to
// the screen: its 2048 x 1024 banner and 512 x 512 icon loaded, the pop-up
// shown and drawn at 60 frames a second until the banner is on the renderer,
// against decoding that banner once in a frame (ratio = that decode / the
// longest frame: above 1, no frame waited for the whole decode).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "ads/AdsConfigKeys.h"
#include "ads/CrossPromote.h"
#include "bench/BenchScreen.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/io/Background.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

// A banner as an artist draws one: bands of colour, a gradient, some noise.
std::string StoredPicture(int w, int h) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            noise = noise * 1103515245u + 12345u;
            uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const uint8_t grain = uint8_t(noise >> 26);  // 0..63, as in a photograph
            p[0] = uint8_t(x * 191 / w + grain);
            p[1] = uint8_t(((x / 97 + y / 61) % 4) * 48 + grain);
            p[2] = uint8_t(y * 191 / h + (grain >> 1));
            p[3] = 255;
        }
    return engine::EncodeBase64(
        *engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast));
}

void BM_PromotionPictureFrames(benchmark::State& state) {
    auto store = engine::SettingsStore::OpenInMemory();
    engine::Prefs::SetCurrent(store.get());
    const std::string banner = StoredPicture(2048, 1024);
    ServerImage::Icon.SetText(StoredPicture(512, 512));
    ServerImage::Banner.SetText(banner);
    const double reference = bench::TimeOnce([&] {
        auto png = engine::DecodeBase64(banner);
        benchmark::DoNotOptimize(
            engine::DecodePng(*png, engine::RowOrder::BottomFirst)->pixels.data());
    });
    engine::BoxTextRasterizer rasterizer;
    engine::TextRasterizer::SetCurrent(&rasterizer);

    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        engine::Engine engine;
        engine.SetWindowSize(1280, 800);
        bench::NullHost host;
        engine::TextureUploader uploader(host);
        engine::UiRenderer renderer;
        engine::SceneObject& canvas = engine::Engine::CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& popup = engine::Engine::CreateObject("Pop-up", &canvas);
        popup.SetActive(false);
        CrossPromote& cross =
            engine::Engine::CreateObject("Cross", &canvas).AddComponent<CrossPromote>();
        cross.timeShow = 0;
        cross.panel = &popup;
        cross.icon = &engine::Engine::CreateObject("Icon", &popup).AddComponent<engine::Image>();
        cross.banner =
            &engine::Engine::CreateObject("Banner", &popup).AddComponent<engine::Image>();
        cross.textTitle =
            &engine::Engine::CreateObject("Title", &popup).AddComponent<engine::Text>();
        cross.textMessage =
            &engine::Engine::CreateObject("Message", &popup).AddComponent<engine::Text>();
        const auto frame = [&] {
            engine.BeginFrame(1.0 / 60, {});
            host.BeginFrame({});
            renderer.Draw(host, uploader);
            engine.EndFrame();
        };
        frame();
        const auto onScreen = [&] {
            const engine::Texture2D* shown = cross.banner->texture.get();
            return popup.activeSelf() && shown && shown->Width() > 0 && shown->HostId() != 0;
        };
        frames = 0;
        longest = 0;
        auto start = std::chrono::steady_clock::now();
        cross.Load();
        while (!onScreen() && frames < 2000) {
            frame();
            const auto end = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double>(end - start).count());
            ++frames;
            // The rest of a 60 Hz frame, as a device gives work on other threads.
            engine::WaitForBackgroundWork(start + std::chrono::microseconds(16667));
            start = std::chrono::steady_clock::now();
        }
        if (!onScreen()) state.SkipWithError("the banner never reached the screen");
    }
    engine::TextRasterizer::SetCurrent(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["frames"] = frames;
    state.counters["reference_ms"] = reference * 1000;
    bench::ReportRatio(state, reference, longest);
}
BENCHMARK(BM_PromotionPictureFrames)
    ->Name("BM_PromotionPictureFrames/banner2048x1024_vsDecodeInOneFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
