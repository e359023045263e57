// Easy pages keep a brush stroke, a stamp and a pattern stroke inside the area
// beside where they begin, also when they begin on a line's half-opaque edge
// (alpha 127 or 128, where a lock area seeded on the pixel itself takes in
// the whole page): at every window shape, four strokes in four colours, a
// stamp and a pattern stroke start on such pixels and go across the line,
// and the stored artwork holds no changed pixel outside the area nearest
// where each began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/AppScript.h"
#include "tests/LaidOutApp.h"
#include "tests/PageAreas.h"
#include "tests/StoredSlot.h"

namespace scenario {
namespace {

struct WindowSize {
    int width, height;
};
const WindowSize kSizes[] = {{1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}, {2560, 1600}};
const int kPagesTried[] = {0, 3, 8};  // the cat, the car, the castle

// The brush strokes' swatches (from 0) and colours, none of them a stamp's
// or a pattern's.
struct Stroke {
    int swatch;
    Rgba colour;
};
const Stroke kStrokes[] = {{0, {230, 25, 45, 255}},
                           {5, {60, 180, 75, 255}},
                           {8, {40, 190, 240, 255}},
                           {11, {140, 60, 200, 255}}};
constexpr double kFingerRadius = 6;  // window pixels, as the canvas takes a finger

struct EdgeStart {
    std::array<int, 2> tap;  // window pixel
    int area;                // the area of the paper nearest the pixel hit
};

// Taps that hit a half-opaque edge pixel beside one area (its nearest open
// paper is well nearer than any other area's), from the top of the window,
// with room for a stroke of `reach` window pixels to the right: each beside
// an area of its own while there are enough, then 40 pixels apart.
std::vector<EdgeStart> EdgeStarts(const PageAreas& page, const SheetOnWindow& map,
                                  const ScreensAt& l, size_t count, double reach) {
    // Clear of the picture cards, which open over the sheet with their tools.
    const auto offCards = [&](double x, double y) {
        for (const WindowRect& c : l.cards)
            if (c.Holds(x, y, 16)) return false;
        return true;
    };
    const double perWindow = 1 / map.Scale();  // page pixels a window pixel
    const int far = int(std::ceil((kFingerRadius + 2) * perWindow));
    const double near = (kFingerRadius - 2) * perWindow;
    std::vector<EdgeStart> candidates;
    for (int ty = 0; ty < l.height; ++ty) {
        for (int tx = 0; tx < l.width; ++tx) {
            if (!l.OnOpenSheet(tx, ty, 16) || !l.OnOpenSheet(tx + reach, ty, 16) ||
                !offCards(tx, ty))
                continue;
            const auto [hx, hy] = map.PixelUnder(tx, ty);
            if (!page.Contains(hx, hy) || (page.Alpha(hx, hy) != 127 && page.Alpha(hx, hy) != 128))
                continue;
            // The nearest open paper, and the nearest of any other area: the
            // tap must mean one area even a pixel off.
            int area = -1, nearest = far * far + 1, other = far * far + 1;
            for (int dy = -far; dy <= far; ++dy) {
                for (int dx = -far; dx <= far; ++dx) {
                    const int px = hx + dx, py = hy + dy, d = dx * dx + dy * dy;
                    if (!page.Contains(px, py) || page.Alpha(px, py) != 0 || d >= nearest) continue;
                    nearest = d;
                    area = page.AreaAt(px, py);
                }
            }
            for (int dy = -far; dy <= far; ++dy)
                for (int dx = -far; dx <= far; ++dx) {
                    const int px = hx + dx, py = hy + dy;
                    if (page.Contains(px, py) && page.Alpha(px, py) == 0 &&
                        page.AreaAt(px, py) != area)
                        other = std::min(other, dx * dx + dy * dy);
                }
            if (area >= 0 && nearest <= near * near && std::sqrt(other) >= std::sqrt(nearest) + 4)
                candidates.push_back({{tx, ty}, area});
        }
    }
    std::vector<EdgeStart> found;
    std::set<int> used;
    for (const EdgeStart& c : candidates)
        if (found.size() < count && used.insert(c.area).second) found.push_back(c);
    for (const EdgeStart& c : candidates) {
        const bool apart = std::all_of(found.begin(), found.end(), [&](const EdgeStart& f) {
            return std::hypot(f.tap[0] - c.tap[0], f.tap[1] - c.tap[1]) >= 40;
        });
        if (found.size() < count && apart) found.push_back(c);
    }
    return found;
}

std::string Line(const char* command, std::array<int, 2> from, int dx, int dy, int frames) {
    std::ostringstream s;
    s << command << " " << from[0] << " " << from[1];
    if (frames > 0) s << " " << from[0] + dx << " " << from[1] + dy << " " << frames;
    s << "\n";
    return s.str();
}

class LockEscape : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(LockEscape, ToolsStartedOnAHalfOpaqueEdgeStayInTheAreaBesideIt) {
    const int index = kPagesTried[std::get<0>(GetParam())];
    const WindowSize& size = kSizes[std::get<1>(GetParam())];
    const std::string name = kPages[index];
    const PageAreas page = LoadPageAreas(name);
    ASSERT_GT(page.areas, 0);
    const ScreensAt l = LayOutScreens(size.width, size.height, page.width(), page.height());
    const SheetOnWindow map{l.sheets[0], page.width(), page.height()};
    const int across = int(60 * l.palette.height / 88);  // over the line and on
    // Where the window shows few such pixels, tools start on the same ones.
    std::vector<EdgeStart> starts = EdgeStarts(page, map, l, std::size(kStrokes) + 2, across);
    ASSERT_GE(starts.size(), 2u) << "half-opaque edge pixels to start on";
    for (size_t k = starts.size(); k < std::size(kStrokes) + 2; ++k)
        starts.push_back(starts[k % starts.size()]);

    std::ostringstream script;
    script << OpenPageScript(index, true);
    for (size_t k = 0; k < std::size(kStrokes); ++k)
        script << SwatchTap(kStrokes[k].swatch)
               << Line("drag", starts[k].tap, across, across / 3, 6);
    const EdgeStart& stamp = starts[std::size(kStrokes)];
    const EdgeStart& pattern = starts[std::size(kStrokes) + 1];
    script << "tap @paint.stamps\nwait 3\n"
           << Line("tap", stamp.tap, 0, 0, 0) << "tap @paint.patterns\nwait 3\n"
           << Line("drag", pattern.tap, across, -across / 3, 6) << "wait 3\n"
           << "tap @paint.back\nwait 30\nquit\n";
    AppRun run;
    RunApp(run, script.str(),
           {"--size", std::to_string(size.width) + "x" + std::to_string(size.height)});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const engine::RgbaImage stored = ReadStoredArtwork(run.data(), {name});
    ASSERT_EQ(stored.width, page.width());
    ASSERT_EQ(stored.height, page.height());

    // Changed pixels: a stroke's colour outside its own area, anything else
    // outside the areas the tools began beside.
    std::set<int> intended;
    for (const EdgeStart& s : starts) intended.insert(s.area);
    int outside = 0, strokeInside = 0;
    const Rgba white{255, 255, 255, 255};
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const Rgba got = PixelAt(stored, x, y);
            if (got == white) continue;
            const int a = page.AreaAt(x, y);
            bool stroke = false;
            for (size_t k = 0; k < std::size(kStrokes); ++k) {
                if (got != kStrokes[k].colour) continue;
                stroke = true;
                (a == starts[k].area ? strokeInside : outside) += 1;
            }
            if (!stroke && !intended.count(a)) ++outside;
        }
    }
    std::cout << "[ escape   ] " << name << " " << size.width << "x" << size.height << ": "
              << outside << " pixels outside, " << strokeInside << " inside\n";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(strokeInside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedPages, LockEscape,
    ::testing::Combine(::testing::Range(0, int(std::size(kPagesTried))),
                       ::testing::Range(0, int(std::size(kSizes)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        const WindowSize& s = kSizes[std::get<1>(info.param)];
        return std::string(kPages[kPagesTried[std::get<0>(info.param)]]).substr(5) + "_" +
               std::to_string(s.width) + "x" + std::to_string(s.height);
    });

}  // namespace
}  // namespace scenario
