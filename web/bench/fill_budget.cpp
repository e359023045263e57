// The bucket fills' time on the 2048x1536 page of the fill benchmarks, the
// same source built natively and for the browser, so that the budget page
// (web/bench/budgets.mjs) compares the two: best of ten runs after one that
// sizes the work buffers, as one line of JSON.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/FillPage.h"
#include "canvas/FloodFill.h"
#include "canvas/LockArea.h"

namespace {

using gravlin_Tintwell::CanvasModel;

double BestMilliseconds(void (*fill)(CanvasModel&, int, int)) {
    CanvasModel page = bench::FillPage();
    bench::RunFill(page, fill, 1000, 1000);
    double best = 1e30;
    for (int i = 0; i < 10; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bench::RunFill(page, fill, 1000, 1000);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void LockFill(CanvasModel& c, int x, int y) {
    gravlin_Tintwell::LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, true);
}

}  // namespace

int main() {
    std::printf("{\"FloodFill\": %.3f, \"LockAreaFill\": %.3f}\n",
                BestMilliseconds(&gravlin_Tintwell::FloodFill), BestMilliseconds(&LockFill));
    return 0;
}
