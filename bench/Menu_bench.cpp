// Opening the menu with stored artwork on every page and slot: from the scene
// load until every thumbnail shows its artwork, against decoding the same
// stored artwork at full size with libpng alone, one after another. The
// "+stickers" run also has the stickers' picture (a quarter of the page in
// each direction) stored beside every page and slot, drawn on each thumbnail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/menu/MenuScene.h"
#include "artwork/ArtworkStore.h"
#include "artwork/ColoringOption.h"
#include "artwork/DrawingPanel.h"
#include "artwork/LoadTexturePanel.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/FakeHost_test.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/UiRenderer.h"

namespace {

// One picture is 2048 x 1280 x 4 = 10485760 bytes once decoded, and the reference decodes 18 of
// them: twelve pages and six slots.
constexpr int kW = 2048, kH = 1280, kSlots = 6;  // stored artwork at canvas size
const char* const kPages[] = {"page_cat",    "page_puppy",    "page_house",   "page_car",
                              "page_rocket", "page_fish",     "page_flowers", "page_butterfly",
                              "page_castle", "page_dinosaur", "page_owl",     "page_train"};

// Uploads and triangles are dropped here, so open_ms holds the engine's and the app's own work and
// no copying or drawing by a host.
class NullHost final : public engine::FakeHost {
public:
    void UploadTexture(engine::TextureId, const uint8_t*) override {}
    void DrawTriangles(engine::TextureId, const engine::Vertex2D*, int, const int*, int) override {}
};

// A painted page: flat fills in blocks of colour with a shaded band across.
std::string PaintedArtwork(int seed) {
    // The seed changes both the block colours and the place of the band, so no two artworks are
    // the same picture.
    static const uint8_t palette[][3] = {{255, 255, 255}, {230, 30, 40}, {30, 90, 230},
                                         {40, 170, 60},   {255, 215, 0}, {150, 60, 200}};
    std::vector<uint8_t> pixels(size_t(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &pixels[(size_t(y) * kW + x) * 4];
            // Blocks are 128 px wide and high. With seed 3, pixel (300, 130) gives 2 ^ 1 ^ 3 = 0,
            // the white entry.
            const uint8_t* c = palette[((x >> 7) ^ (y >> 7) ^ seed) % 6];
            // The band runs diagonally and moves 40 px to the right per seed. For the same pixel
            // and seed, |300 - 130 - 120| = 50, so it is in the band, and its red becomes
            // uint8_t(300) = 44.
            const bool band = std::abs(x - y - seed * 40) < 120;
            p[0] = band ? uint8_t(x) : c[0];
            p[1] = band ? uint8_t(y) : c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    auto png =
        engine::EncodePng(pixels, kW, kH, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return engine::EncodeBase64(*png);
}

struct StoredArtwork {
    std::vector<std::string> pages, slots;
    std::string blank, stickers;
};

// Encoding is slow, so the set is built once, on the first call, and shared by both registered
// runs. BM_MenuOpen calls this before it starts any clock.
const StoredArtwork& Artwork() {
    static const StoredArtwork artwork = [] {
        StoredArtwork a;
        for (int i = 0; i < 12; ++i) a.pages.push_back(PaintedArtwork(i));
        // Slot seeds start at 20, clear of the page seeds 0 to 11.
        for (int i = 0; i < kSlots; ++i) a.slots.push_back(PaintedArtwork(20 + i));
        std::vector<uint8_t> white(size_t(kW) * kH * 4, 255);
        a.blank = engine::EncodeBase64(*engine::EncodePng(
            white, kW, kH, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast));
        // Twenty sticker-sized blots on a clear quarter-size page.
        constexpr int kSw = kW / 4, kSh = kH / 4;
        std::vector<uint8_t> stickers(size_t(kSw) * kSh * 4, 0);
        // The remainders keep each 60 x 40 blot inside the 512 x 320 page: blot 5 starts at x =
        // 485 % 452 = 33 and y = 185 % 280 = 185.
        for (int i = 0; i < 20; ++i)
            for (int y = (i * 37) % (kSh - 40); y < (i * 37) % (kSh - 40) + 40; ++y)
                for (int x = (i * 97) % (kSw - 60); x < (i * 97) % (kSw - 60) + 60; ++x) {
                    uint8_t* p = &stickers[(size_t(y) * kSw + size_t(x)) * 4];
                    p[0] = uint8_t(40 * i), p[1] = uint8_t(255 - 9 * i), p[2] = 90, p[3] = 255;
                }
        a.stickers = engine::EncodeBase64(*engine::EncodePng(
            stickers, kSw, kSh, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast));
        return a;
    }();
    return artwork;
}

// Tells the frame loop when to stop. It looks the objects up afresh on each call, because the
// scene does not exist until the first frame has built it.
bool AllShown() {
    auto panels = engine::Engine::FindObjectsOfType<LoadTexturePanel>();
    // Without the exact count, an empty list would pass the loop below before the scene is built.
    if (panels.size() != 12) return false;
    for (LoadTexturePanel* p : panels)
        if (!p->panel || !p->panel->gameObject().activeSelf()) return false;
    auto* slots = engine::Engine::FindObjectOfType<DrawingPanel>();
    if (!slots || slots->Decoding()) return false;
    auto* parent = slots->thumbnailParent.get();
    // An idle decoder alone is not enough: each of the six slots must also have its thumbnail
    // under the parent.
    return parent && parent->childCount() == size_t(kSlots);
}

void BM_MenuOpen(benchmark::State& state, bool withStickers) {
    const StoredArtwork& artwork = Artwork();
    // Best of two passes over the pages and slots only. The sticker pictures are left out, so both
    // runs are held against the same amount of reference work.
    const double reference = bench::TimeOnce(
        [&] {
            for (const auto* list : {&artwork.pages, &artwork.slots})
                for (const std::string& text : *list) {
                    auto png = engine::DecodeBase64(text);
                    auto image = engine::DecodePngWithLibrary(*png, engine::RowOrder::BottomFirst);
                    benchmark::DoNotOptimize(image->pixels.data());
                }
        },
        2);

    auto store = engine::SettingsStore::OpenInMemory();
    store->SetString(artwork::kCleanCanvasKey, artwork.blank);
    for (int i = 0; i < 12; ++i) store->SetString(kPages[i], artwork.pages[size_t(i)]);
    // Slot keys are the sheet's name with the slot number appended, blank_sheet0 to blank_sheet5;
    // the sticker keys below are derived from the same names.
    for (int s = 0; s < kSlots; ++s)
        store->SetString("blank_sheet" + std::to_string(s), artwork.slots[size_t(s)]);
    if (withStickers) {
        for (const char* page : kPages)
            store->SetString(artwork::StickerPictureKey(page), artwork.stickers);
        for (int s = 0; s < kSlots; ++s)
            store->SetString(artwork::StickerPictureKey("blank_sheet" + std::to_string(s)),
                             artwork.stickers);
    }
    // The current store and rasterizer are process-wide pointers to locals of this function, so
    // both are set back to null before it returns.
    engine::Prefs::SetCurrent(store.get());
    ColoringOption::option = Option::Coloring;
    engine::BoxTextRasterizer rasterizer;
    engine::TextRasterizer::SetCurrent(&rasterizer);

    double total = 0, longestFrame = 0;
    int frames = 0;
    for (auto _ : state) {
        // The clock starts before the engine is constructed, so setting up engine, host and
        // renderer counts as part of opening the menu.
        const auto start = std::chrono::steady_clock::now();
        engine::Engine engine;
        engine.SetWindowSize(1280, 800);
        NullHost host;
        engine::TextureUploader uploader(host);
        engine::UiRenderer renderer;
        engine.scenes().RegisterScene(0, "Menu", [](engine::Scene& scene) {
            app::BuildMenu(scene, app::AddAppServices(scene));
        });
        engine.scenes().LoadScene(0);
        frames = 0;
        // The loop does not sleep between frames: 1/60 s is only the step the engine is told. The
        // cap turns a thumbnail that never appears into an error instead of a hang.
        while (!AllShown() && frames < 100000) {
            const auto frameStart = std::chrono::steady_clock::now();
            engine.BeginFrame(1.0 / 60, {});
            host.BeginFrame({});
            renderer.Draw(host, uploader);
            engine.EndFrame();
            // The scene's first frame builds it; the frames after it show the thumbnails.
            if (frames > 0)
                longestFrame = std::max(
                    longestFrame,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart)
                        .count());
            ++frames;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // SkipWithError does not leave the loop body, so the scene is still unloaded below.
        if (!AllShown()) state.SkipWithError("thumbnails never appeared");
        state.PauseTiming();  // tearing the scene down is not part of opening it
        engine.scenes().UnloadAll();
        state.ResumeTiming();
    }
    engine::TextRasterizer::SetCurrent(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    const double mean = total / double(state.iterations());
    state.counters["open_ms"] = mean * 1000;
    // frames restarts with each iteration, so this is the count of the last opening, while
    // longest_frame_ms is the worst over all of them.
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["reference_ms"] = reference * 1000;
    bench::ReportRatio(state, reference, mean);
}
// Wall time is reported because CPU time of the main thread would miss any waiting for work done
// elsewhere.
BENCHMARK_CAPTURE(BM_MenuOpen, plain, false)
    ->Name("BM_MenuOpen/12pages6slots/vsLibpngFullDecode")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_MenuOpen, stickers, true)
    ->Name("BM_MenuOpen/12pages6slots+stickers/vsLibpngFullDecode")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
