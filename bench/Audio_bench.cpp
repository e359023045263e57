// The cost of a click sound on the main thread, and of decoding every sound
// at start, on SDL_mixer with its dummy driver (the mixing thread runs, no
// speaker needed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shared/AppContent.h"
#include "app/sound/AppSounds.h"
#include "app/sound/AudioManager.h"
#include "bench/BenchUtil.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/SdlAudioDevice.h"

namespace {

using PlenkoGames::AudioManager::AudioManager;

// Opens the dummy device for the benchmark's lifetime; nullptr with an error.
std::unique_ptr<engine::platform::SdlAudioDevice> OpenDummyDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = engine::platform::SdlAudioDevice::Open(error);
    if (!device) state.SkipWithError(("no audio device: " + error).c_str());
    return device;
}

// PlaySfx against its floor: the device asked to play the same decoded clip
// directly, without the manager's name lookup, volumes and play log. After the
// first sixteen every channel is busy, so most calls take the longest path
// (all channels looked at), in both.
void BM_PlaySfx(benchmark::State& state) {
    auto device = OpenDummyDevice(state);
    if (!device) return;
    engine::Audio::SetDevice(device.get());
    auto store = engine::SettingsStore::OpenInMemory();
    engine::Prefs::SetCurrent(store.get());
    {
        engine::Engine engine;
        AudioManager& manager = app::AddAudioManager(engine.scenes().activeScene());
        engine.BeginFrame(1.0 / 60, {});
        engine.EndFrame();
        const engine::SoundId pok = manager.sounds.sfx.clipSfx[1].clip->sound;
        const double reference = bench::TimeOnce([&] { device->PlayEffect(pok, 1); }, 50);
        double total = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            manager.PlaySfx("Pok");
            total +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const double mean = total / double(state.iterations());
        state.counters["play_us"] = mean * 1e6;
        state.counters["reference_us"] = reference * 1e6;
        bench::ReportRatio(state, reference, mean);
        engine.scenes().UnloadAll();
    }
    engine::Audio::ClearRecords();
    engine::Prefs::SetCurrent(nullptr);
    engine::Audio::SetDevice(nullptr);
}
BENCHMARK(BM_PlaySfx)->Name("BM_PlaySfx/Pok/vsDevicePlayEffect")->Unit(benchmark::kMicrosecond);

// Decoding the eleven effects and opening the music stream, as the first scene
// does, against one decode of the largest effect.
void BM_LoadSounds(benchmark::State& state) {
    auto device = OpenDummyDevice(state);
    if (!device) return;
    engine::Audio::SetDevice(device.get());
    auto store = engine::SettingsStore::OpenInMemory();
    engine::Prefs::SetCurrent(store.get());
    const double reference = bench::TimeOnce([] {
        auto clip = engine::Audio::LoadClip((app::ContentDir() / "sounds/glenk.wav").string(),
                                            "Glenk", false);
        benchmark::DoNotOptimize(clip);
    });
    double total = 0;
    for (auto _ : state) {
        engine::Engine engine;
        const auto start = std::chrono::steady_clock::now();
        app::AddAudioManager(engine.scenes().activeScene());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        engine.scenes().UnloadAll();
        engine.BeginFrame(1.0 / 60, {});
        engine.EndFrame();
        state.ResumeTiming();
    }
    const double mean = total / double(state.iterations());
    state.counters["load_ms"] = mean * 1000;
    state.counters["reference_ms"] = reference * 1000;
    bench::ReportRatio(state, reference, mean);
    engine::Audio::ClearRecords();
    engine::Prefs::SetCurrent(nullptr);
    engine::Audio::SetDevice(nullptr);
}
BENCHMARK(BM_LoadSounds)
    ->Name("BM_LoadSounds/all/vsOneEffectDecode")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
