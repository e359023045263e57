// Artwork storage at canvas size: fast PNG, Base64, the settings store, and back.
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/ArtworkPixels.h"
#include "bench/BenchUtil.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "testsupport/TempDir.h"

namespace {

using bench::Artwork;
using bench::kArtworkHeight;
using bench::kArtworkWidth;
constexpr int kWidth = kArtworkWidth, kHeight = kArtworkHeight;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double MemcpySeconds() {
    // Fetching the artwork and allocating the target happen outside the timed lambda, so the floor
    // is the copy alone.
    const auto& from = Artwork();
    std::vector<uint8_t> to(from.size());
    return bench::TimeOnce([&] {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

std::vector<uint8_t> EncodeFast() {
    return *engine::EncodePng(Artwork(), kWidth, kHeight, engine::RowOrder::BottomFirst,
                              engine::PngSpeed::Fast);
}

// Encodes the artwork once per iteration; returns the mean time of one encode.
double MeanFastEncodeSeconds(benchmark::State& state) {
    double total = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bytes = EncodeFast().size();
        total += Seconds(start);
    }
    state.counters["png_KB"] = double(bytes) / 1024;
    return total / double(state.iterations());
}

// Fast encode as a multiple of a memcpy of the same pixels.
void BM_PngEncodeFastVsMemcpy(benchmark::State& state) {
    const double floor = MemcpySeconds();
    // The measured time goes in as the reference on purpose, which turns the ratio into a cost: a
    // 40 ms encode over a 2 ms memcpy reports 20.
    bench::ReportRatio(state, MeanFastEncodeSeconds(state), floor);
}
BENCHMARK(BM_PngEncodeFastVsMemcpy)
    ->Name("BM_PngEncodeFast/2048x1280/vsMemcpy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// How many times faster the fast setting is than the library's default compression.
void BM_PngEncodeFastVsLibraryDefault(benchmark::State& state) {
    size_t defaultBytes = 0;
    const double reference = bench::TimeOnce(
        [&] {
            defaultBytes = engine::EncodePngWithLibraryDefaults(Artwork(), kWidth, kHeight,
                                                                engine::RowOrder::BottomFirst)
                               ->size();
        },
        2);
    const double fast = MeanFastEncodeSeconds(state);
    state.counters["default_png_KB"] = double(defaultBytes) / 1024;
    state.counters["default_ms"] = reference * 1000;
    // Here the ratio is a speed-up: 400 ms for the default against 40 ms for fast reports 10.
    bench::ReportRatio(state, reference, fast);
}
BENCHMARK(BM_PngEncodeFastVsLibraryDefault)
    ->Name("BM_PngEncodeFast/2048x1280/vsLibraryDefault")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// No reference is timed here; the library's time column and png_KB are set beside the fast
// encoder's figures.
void BM_PngEncodeSmall(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = engine::EncodePng(Artwork(), kWidth, kHeight, engine::RowOrder::BottomFirst,
                                  engine::PngSpeed::Small)
                    ->size();
    }
    state.counters["png_KB"] = double(bytes) / 1024;
}
BENCHMARK(BM_PngEncodeSmall)
    ->Name("BM_PngEncodeSmall/2048x1280")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct Step {
    const char* counter;
    std::function<void()> run;
};

// Runs the steps in order every iteration; publishes each step's mean time and
// the whole as a multiple of a memcpy of the canvas.
void RunSteps(benchmark::State& state, const std::vector<Step>& steps) {
    // The floor is measured before the state loop starts, so its copies stay out of the reported
    // time.
    const double floor = MemcpySeconds();
    std::vector<double> totals(steps.size(), 0.0);
    for (auto _ : state) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            steps[i].run();
            totals[i] += Seconds(start);
        }
    }
    double sum = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // kAvgIterations divides by the iteration count when the counter is reported: 0.5 s over
        // 10 iterations is stored as 500 and shown as 50 ms. The ratio below takes plain seconds,
        // so there the division is done by hand.
        state.counters[steps[i].counter] =
            benchmark::Counter(totals[i] * 1000, benchmark::Counter::kAvgIterations);
        sum += totals[i];
    }
    bench::ReportRatio(state, sum / double(state.iterations()), floor);
}

// A full artwork save: fast PNG, Base64, store write and the end-of-frame commit.
void BM_ArtworkSave(benchmark::State& state) {
    // Declared before the store so that the store is destroyed first, while its directory still
    // exists.
    testsupport::TempDir temp;
    auto store = engine::SettingsStore::Open(temp / engine::kSettingsFileName);
    std::vector<uint8_t> png;
    std::string text;
    // The steps pass their results on through these captured locals, so their order matters.
    // Moving the text into the store is fine because the next iteration assigns it afresh before
    // use.
    RunSteps(state, {{"encode_ms", [&] { png = EncodeFast(); }},
                     {"base64_ms", [&] { text = engine::EncodeBase64(png); }},
                     {"store_commit_ms", [&] {
                          store->SetString("artwork page", std::move(text));
                          // Ending the frame inside the step puts the commit in the measured time.
                          store->EndFrame();
                      }}});
}
BENCHMARK(BM_ArtworkSave)
    ->Name("BM_ArtworkSave/2048x1280/vsMemcpy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A full artwork load: store read, Base64 decode, PNG decode into a canvas buffer.
void BM_ArtworkLoad(benchmark::State& state) {
    testsupport::TempDir temp;
    const auto file = temp / engine::kSettingsFileName;
    // This temporary store is gone by the end of the statement. The one opened next has to find
    // the text in the file, so the load starts from what was really written.
    engine::SettingsStore::Open(file)->SetString("artwork page",
                                                 engine::EncodeBase64(EncodeFast()));
    auto store = engine::SettingsStore::Open(file);
    std::string text;
    // Both results start as errors as placeholders until the steps fill them; the PNG step
    // dereferences what the Base64 step has just produced.
    engine::Result<std::vector<uint8_t>> png = engine::Error{};
    engine::Result<engine::RgbaImage> image = engine::Error{};
    RunSteps(state, {{"store_read_ms", [&] { text = store->GetString("artwork page"); }},
                     {"base64_ms", [&] { png = engine::DecodeBase64(text); }},
                     {"decode_ms",
                      [&] { image = engine::DecodePng(*png, engine::RowOrder::BottomFirst); }}});
    // Checked once, after timing, on the last iteration's image. Encoding and decoding must use
    // the same row order, or the pixels would come back flipped and fail here.
    if (!image || image->pixels != Artwork()) state.SkipWithError("artwork did not round-trip");
}
BENCHMARK(BM_ArtworkLoad)
    ->Name("BM_ArtworkLoad/2048x1280/vsMemcpy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
