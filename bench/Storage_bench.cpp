// Artwork storage at canvas size: fast PNG, Base64, the settings store, and back.
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "testsupport/TempDir.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

struct Canvas {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kWidth) * kHeight * 4, 255);
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * kWidth + x) * 4]; }
    void Blend(int x, int y, const uint8_t rgb[3], float alpha) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        uint8_t* p = At(x, y);
        for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::lround(p[c] + (rgb[c] - p[c]) * alpha));
    }
};

// A coloured-in page: white paper, black outlines, flat filled regions and soft
// brush strokes with anti-aliased edges, like a child's finished picture.
const std::vector<uint8_t>& Artwork() {
    static const std::vector<uint8_t> pixels = [] {
        Canvas canvas;
        const uint8_t palette[][3] = {{230, 57, 70},  {29, 53, 87},   {69, 123, 157},
                                      {252, 191, 73}, {42, 157, 143}, {244, 162, 97},
                                      {131, 56, 236}};
        const uint8_t black[3] = {20, 20, 20};
        for (int shape = 0; shape < 14; ++shape) {  // filled circles with an outline
            const int cx = 150 + (shape * 467) % 1800, cy = 140 + (shape * 311) % 1300;
            const int r = 60 + (shape * 53) % 180;
            for (int y = cy - r - 4; y <= cy + r + 4; ++y) {
                for (int x = cx - r - 4; x <= cx + r + 4; ++x) {
                    const float d = std::hypot(float(x - cx), float(y - cy));
                    if (d <= r) canvas.Blend(x, y, palette[shape % 7], 1.0f);
                    if (std::fabs(d - r) < 3.0f)
                        canvas.Blend(x, y, black, 1.0f - std::fabs(d - r) / 3.0f);
                }
            }
        }
        for (int stroke = 0; stroke < 9; ++stroke) {  // soft round brush along a wave
            const uint8_t* colour = palette[(stroke + 3) % 7];
            for (int step = 0; step < 900; ++step) {
                const float t = float(step) / 900.0f;
                const int cx = int(100 + t * 1850),
                          cy = int(200 + stroke * 150 + 80 * std::sin(t * 9 + stroke));
                for (int y = cy - 14; y <= cy + 14; ++y) {
                    for (int x = cx - 14; x <= cx + 14; ++x) {
                        const float d = std::hypot(float(x - cx), float(y - cy));
                        if (d < 14) canvas.Blend(x, y, colour, 0.35f * (1.0f - d / 14.0f));
                    }
                }
            }
        }
        return canvas.pixels;
    }();
    return pixels;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double MemcpySeconds() {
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
    bench::ReportRatio(state, MeanFastEncodeSeconds(state), floor);
}
BENCHMARK(BM_PngEncodeFastVsMemcpy)
    ->Name("BM_PngEncodeFast/2048x1536/vsMemcpy")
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
    bench::ReportRatio(state, reference, fast);
}
BENCHMARK(BM_PngEncodeFastVsLibraryDefault)
    ->Name("BM_PngEncodeFast/2048x1536/vsLibraryDefault")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
    ->Name("BM_PngEncodeSmall/2048x1536")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct Step {
    const char* counter;
    std::function<void()> run;
};

// Runs the steps in order every iteration; publishes each step's mean time and
// the whole as a multiple of a memcpy of the canvas.
void RunSteps(benchmark::State& state, const std::vector<Step>& steps) {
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
        state.counters[steps[i].counter] =
            benchmark::Counter(totals[i] * 1000, benchmark::Counter::kAvgIterations);
        sum += totals[i];
    }
    bench::ReportRatio(state, sum / double(state.iterations()), floor);
}

// A full artwork save: fast PNG, Base64, store write and the end-of-frame commit.
void BM_ArtworkSave(benchmark::State& state) {
    testsupport::TempDir temp;
    auto store = engine::SettingsStore::Open(temp / engine::kSettingsFileName);
    std::vector<uint8_t> png;
    std::string text;
    RunSteps(state, {{"encode_ms", [&] { png = EncodeFast(); }},
                     {"base64_ms", [&] { text = engine::EncodeBase64(png); }},
                     {"store_commit_ms", [&] {
                          store->SetString("artwork page", std::move(text));
                          store->EndFrame();
                      }}});
}
BENCHMARK(BM_ArtworkSave)
    ->Name("BM_ArtworkSave/2048x1536/vsMemcpy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A full artwork load: store read, Base64 decode, PNG decode into a canvas buffer.
void BM_ArtworkLoad(benchmark::State& state) {
    testsupport::TempDir temp;
    const auto file = temp / engine::kSettingsFileName;
    engine::SettingsStore::Open(file)->SetString("artwork page",
                                                 engine::EncodeBase64(EncodeFast()));
    auto store = engine::SettingsStore::Open(file);
    std::string text;
    engine::Result<std::vector<uint8_t>> png = engine::Error{};
    engine::Result<engine::RgbaImage> image = engine::Error{};
    RunSteps(state, {{"store_read_ms", [&] { text = store->GetString("artwork page"); }},
                     {"base64_ms", [&] { png = engine::DecodeBase64(text); }},
                     {"decode_ms",
                      [&] { image = engine::DecodePng(*png, engine::RowOrder::BottomFirst); }}});
    if (!image || image->pixels != Artwork()) state.SkipWithError("artwork did not round-trip");
}
BENCHMARK(BM_ArtworkLoad)
    ->Name("BM_ArtworkLoad/2048x1536/vsMemcpy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
