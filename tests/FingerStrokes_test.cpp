// Two children at one tablet: outside the zoom mode every finger paints its
// own stroke, each kept to the area of the Easy page where it began, and the
// picture does not zoom. Two fingers, then five, at every window shape; the
// screenshot shows the paint in each finger's area and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/AppScript.h"
#include "tests/LaidOutApp.h"
#include "tests/PageAreas.h"

namespace scenario {
namespace {

struct WindowSize {
    int width, height;
};
const WindowSize kSizes[] = {{1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}, {2560, 1600}};

std::string Finger(const char* command, int id, int x, int y) {
    return std::string(command) + " " + std::to_string(id) + " " + std::to_string(x) + " " +
           std::to_string(y) + "\n";
}

class FingerStrokes : public ::testing::TestWithParam<int> {};

TEST_P(FingerStrokes, TwoAndFiveFingersEachPaintTheirOwnArea) {
    const WindowSize& size = kSizes[size_t(GetParam())];
    const std::string sizeText = std::to_string(size.width) + "x" + std::to_string(size.height);
    // The first page, the cat, at Easy.
    const PageAreas page = LoadPageAreas(kPages[0]);
    ASSERT_GT(page.areas, 0);
    const ScreensAt l = LayOutScreens(size.width, size.height, page.width(), page.height());
    const SheetOnWindow map{l.sheets[0], page.width(), page.height()};
    const auto taps = TapsOf(page, map, [&](int x, int y) { return l.OnOpenSheet(x, y, 24); });

    // The largest areas but the paper round the drawing: seven of them.
    std::vector<int> pixels(size_t(page.areas), 0);
    for (int a : page.area)
        if (a >= 0) ++pixels[size_t(a)];
    std::vector<int> order(size_t(page.areas));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return pixels[size_t(a)] > pixels[size_t(b)]; });
    std::vector<int> chosen;
    for (size_t k = 1; k < order.size() && chosen.size() < 7; ++k)
        if (taps[size_t(order[k])] != kNoSeed) chosen.push_back(order[k]);
    ASSERT_EQ(chosen.size(), 7u);

    // Each finger comes down on its area's seed and wiggles a few pixels,
    // one finger a frame, all of them down together.
    std::ostringstream script;
    script << OpenPageScript(0, true);
    const auto gesture = [&](size_t first, size_t count) {
        for (size_t f = 0; f < count; ++f) {
            const auto t = taps[size_t(chosen[first + f])];
            script << Finger("down", int(f), t[0], t[1]);
        }
        for (int step : {2, -2, 0})
            for (size_t f = 0; f < count; ++f) {
                const auto t = taps[size_t(chosen[first + f])];
                script << Finger("move", int(f), t[0] + step, t[1] + step / 2);
            }
        for (size_t f = 0; f < count; ++f) {
            const auto t = taps[size_t(chosen[first + f])];
            script << Finger("up", int(f), t[0], t[1]);
        }
        script << "wait 2\n";
    };
    gesture(0, 2);
    gesture(2, 5);
    const std::string shotName = "fingers_" + sizeText + ".png";
    script << Screenshot(shotName) << "quit\n";
    AppRun run;
    RunApp(run, script.str(), {"--size", sizeText});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const engine::RgbaImage shot = Shot(shotName);
    ASSERT_EQ(shot.width, size.width);

    const Rgba red = kRed;
    for (size_t k = 0; k < chosen.size(); ++k) {
        SCOPED_TRACE("finger " + std::to_string(k < 2 ? k : k - 2) + " of " +
                     (k < 2 ? "two" : "five"));
        // Red, or nearly where a line passes within a pixel.
        const auto t = taps[size_t(chosen[k])];
        const Rgba got = PixelAt(shot, t[0], t[1]);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[size_t(c)], red[size_t(c)], 8) << c;
    }
    // Red anywhere else: a stroke out of its area, or a picture that moved.
    const std::set<int> painted(chosen.begin(), chosen.end());
    const int reach = int(1 / map.Scale()) + 2;  // page pixels a window pixel samples
    int elsewhere = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (PixelAt(shot, x, y) != red || !l.OnOpenSheet(x, y, 0)) continue;
            const auto [px, py] = map.PixelUnder(x, y);
            bool nearPainted = false;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (page.Contains(px + dx, py + dy) &&
                        painted.count(page.AreaAt(px + dx, py + dy)))
                        nearPainted = true;
            elsewhere += !nearPainted;
        }
    }
    std::cout << "[ fingers  ] " << sizeText << ": " << elsewhere << " red pixels elsewhere\n";
    EXPECT_EQ(elsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, FingerStrokes, ::testing::Range(0, int(std::size(kSizes))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const WindowSize& s = kSizes[size_t(info.param)];
                             return std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace scenario
