// How long a save of the canvas holds up the main thread, against the plain
// path: encoding with the PNG library's default compression and committing,
// all in the frame of the save.
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "artwork/SaveLoad.h"
#include "bench/ArtworkPixels.h"
#include "bench/BenchUtil.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Camera.h"
#include "testsupport/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The painting scene's canvas at 2048 x 1280 with a coloured-in page on it,
// SaveLoad, and the store committing at the end of every frame.
class SaveScene {
public:
    SaveScene() {
        engine::Log::SetQuiet(true);
        engine::Prefs::SetCurrent(store.get());
        engine.onEndOfFrame.Add([this] { store->EndFrame(); });
        engine.SetWindowSize(1280, 800);
        engine::SceneObject& camera = engine::Engine::CreateObject("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        engine::Engine::CreateObject("EventSystem");
        engine::SceneObject& object = engine::Engine::CreateObject("Drawing Canvas");
        object.SetActive(false);
        canvas = &gravlin_Tintwell::AddCanvasComponents(object);
        canvas->useMaskImage = true;
        canvas->maskTex =
            engine::Texture2D::Create(bench::kArtworkWidth, bench::kArtworkHeight, "page_bench");
        object.SetActive(true);
        engine::SceneObject& manager = engine::Engine::CreateObject("PaintManager");
        manager.SetActive(false);
        manager.AddComponent<gravlin_Tintwell::PaintManager>().tintwellReference = canvas;
        manager.SetActive(true);
        saveLoad = &engine::Engine::CreateObject("SaveLoad").AddComponent<SaveLoad>();
        canvas->pixels = bench::Artwork();
        Frame();
    }
    ~SaveScene() {
        engine::Prefs::SetCurrent(nullptr);
        engine::Log::SetQuiet(false);
    }

    // Main-thread seconds of one frame's end, where saves and commits happen.
    double Frame() {
        engine.BeginFrame(1.0 / 60, {});
        const auto start = Clock::now();
        engine.EndFrame();
        return Since(start);
    }

    testsupport::TempDir temp;
    std::unique_ptr<engine::SettingsStore> store =
        engine::SettingsStore::Open(temp / engine::kSettingsFileName);
    engine::Engine engine;
    gravlin_Tintwell::Tintwell* canvas = nullptr;
    SaveLoad* saveLoad = nullptr;
};

// The literal save: the whole encode and commit in the frame of the save.
double LiteralSaveSeconds(SaveScene& scene) {
    return bench::TimeOnce(
        [&] {
            auto image = scene.canvas->GetCanvasAsTexture();
            auto png = engine::EncodePngWithLibraryDefaults(
                image->RawData(), image->Width(), image->Height(), engine::RowOrder::BottomFirst);
            engine::Prefs::SetString("page_bench literal", engine::EncodeBase64(*png));
            scene.store->EndFrame();
        },
        2);
}

// Per save, the worst frame on the main thread: the save step's frame or the
// frame that commits the encoded text. Frames follow each other 2 ms apart,
// closer than at 60 Hz, so the commit lands as early as it can.
void BM_ArtworkSaveStall(benchmark::State& state) {
    SaveScene scene;
    const double literal = LiteralSaveSeconds(scene);
    double totalStall = 0, worstStall = 0, totalStep = 0, totalCommit = 0;
    for (auto _ : state) {
        ++scene.canvas->pixels[size_t(state.iterations()) % scene.canvas->pixels.size()];
        scene.engine.BeginFrame(1.0 / 60, {});
        scene.saveLoad->Save();
        const auto start = Clock::now();
        scene.engine.EndFrame();
        const double step = Since(start);
        double commit = 0;
        while (engine::Prefs::Current().HasLaterWrites()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            commit = std::max(commit, scene.Frame());
        }
        const double stall = std::max(step, commit);
        state.SetIterationTime(stall);
        totalStall += stall;
        totalStep += step;
        totalCommit += commit;
        worstStall = std::max(worstStall, stall);
    }
    const double n = double(state.iterations());
    state.counters["save_step_ms"] = totalStep / n * 1000;
    state.counters["commit_frame_ms"] = totalCommit / n * 1000;
    state.counters["worst_stall_ms"] = worstStall * 1000;
    state.counters["literal_ms"] = literal * 1000;
    bench::ReportRatio(state, literal, totalStall / n);
}
BENCHMARK(BM_ArtworkSaveStall)
    ->Name("BM_ArtworkSaveStall/2048x1280/vsLibraryDefaultOnMainThread")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

}  // namespace
