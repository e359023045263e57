// What stickers cost in memory on the real binary: the first drawing slot
// opened with 100 text stickers of 40 letters at the largest size (a stored
// size of 1000, brought down to the slider's 400), against the same slot
// without stickers in the same run. added_MiB is what the stickers add
// (target <= 150 MB, some 143 MiB); ratio = peak with / peak without. Each
// sticker's text runs far past the window; a large label keeps only its
// pieces with ink, shared between labels with the same pixels. The
// "sentences" run gives every sticker words of its own (letters of all
// kinds, few repeated pieces); "letters" repeats one letter 40 times.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/io/SettingsStore.h"
#include "testsupport/Process.h"
#include "testsupport/StoredStickers.h"
#include "testsupport/TempDir.h"

namespace {

constexpr int kStickers = 100;

std::string StickerText(int i, bool sentences) {
    if (!sentences) return std::string(40, char('A' + i % 26));
    static const char* const kSentences[] = {"The quick brown fox jumps over the lazy dog. ",
                                             "Happy birthday Mia, love from Grandpa Jo! ",
                                             "HELLO WORLD, MY NAME IS SAM AND I AM SEVEN ",
                                             "Sunny day at the beach with my big sister "};
    const std::string line = kSentences[i % 4];
    const size_t from = size_t(i * 3) % line.size();
    return (line.substr(from) + line).substr(0, 40);
}

// The peak of one headless run that opens the first slot and draws it, in
// MiB; -1 when it failed.
double SlotPeakMiB(int stickers, bool sentences) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    {
        auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
        testsupport::StoreTextStickers(*store, stickers, 1000,
                                       [&](int i) { return StickerText(i, sentences); });
        store->Save();
    }
    std::ofstream(dir / "slot.script")
        << "wait 60\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 120\n"
        << "screenshot " << (dir / "shot.png").string() << "\nquit\n";
    const auto run = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--data-dir", (dir / "data").string(), "--script",
         (dir / "slot.script").string()},
        {{"TINTWELL_NO_ADS", "1"}});
    return run.exitCode == 0 ? double(run.peakKiB) / 1024.0 : -1;
}

}  // namespace

static void BM_TextStickersPeakMemory_vs_NoStickers(benchmark::State& state) {
    const bool sentences = state.range(0) == 1;
    double with = 0, without = 0;
    for (auto _ : state) {
        without = SlotPeakMiB(0, sentences);
        with = SlotPeakMiB(kStickers, sentences);
    }
    state.counters["VmHWM_MiB"] = with;
    state.counters["reference_VmHWM_MiB"] = without;
    state.counters["added_MiB"] = with - without;
    state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_TextStickersPeakMemory_vs_NoStickers)
    ->ArgName("sentences")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
