// Peak resident memory (VmHWM) of the app at the reference window size: the
// painting screen of a page after 50 strokes (a full undo list), and the same
// after every page was opened and left once before.
#include <fstream>
#include <string>

#include "bench/BenchUtil.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

// The menu's page thumbnails, in gallery order (window pixels, 1280 x 800).
constexpr int kPageX[] = {472, 692, 912, 1132}, kPageY[] = {246, 443, 640};

std::string OpenPage(int index) {
    return "tap " + std::to_string(kPageX[index % 4]) + " " + std::to_string(kPageY[index / 4]) +
           "\nwait 90\n";
}

// Fifty strokes over the first page, each in a place of its own.
std::string FiftyStrokes() {
    std::string script;
    for (int i = 0; i < 50; ++i) {
        const int x = 200 + (i % 10) * 90, y = 180 + (i / 10) * 100;
        script += "drag " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(x + 60) + " " + std::to_string(y + 40) + " 6\n";
    }
    return script + "wait 5\n";
}

// The peak of one headless run of the script, in MiB; -1 when it failed.
double PeakMiB(const std::string& script) {
    testsupport::TempDir dir;
    std::ofstream(dir / "memory.script") << "wait 5\n" << script << "quit\n";
    const auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                              (dir / "data").string(), "--script",
                                              (dir / "memory.script").string()});
    return run.exitCode == 0 ? double(run.peakKiB) / 1024.0 : -1;
}

}  // namespace

static void BM_PaintingScreenPeakMemory(benchmark::State& state) {
    double menu = 0, painting = 0, visited = 0;
    for (auto _ : state) {
        menu = PeakMiB("wait 60\n");
        painting = PeakMiB(OpenPage(0) + FiftyStrokes());
        std::string tour;
        for (int page = 0; page < 12; ++page) tour += OpenPage(page) + "tap 64 56\nwait 30\n";
        visited = PeakMiB(tour + OpenPage(0) + FiftyStrokes());
    }
    state.counters["menu_VmHWM_MiB"] = menu;
    state.counters["VmHWM_MiB"] = painting;
    state.counters["all_pages_VmHWM_MiB"] = visited;
    state.counters["all_pages_added_MiB"] = visited - painting;
}
BENCHMARK(BM_PaintingScreenPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);
