// Every shipped page coloured as a child does, at the window shapes tablets
// and desktops give and zoomed in 2x and 4x: every area filled in black (at
// 1280 x 800 also in indigo and in yellow), and no pixel of the sheet is
// lighter than both the paint and the line beside it. Such a pixel is a seam:
// the paper under a line showing through its edge once the screen scales the
// sheet. The taps are worked out from the layout the app gives at that size
// (tests/LaidOutApp.h): every area must be tappable without zooming (none
// under a floating control), and each must show the paint at its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/shared/SceneIndex.h"
#include "tests/AppScript.h"
#include "tests/LaidOutApp.h"
#include "tests/PageAreas.h"
#include "tests/Screenshots.h"

namespace scenario {
namespace {

struct WindowSize {
    int width, height;
    bool allColours;  // indigo and yellow as well as black
};
const WindowSize kSizes[] = {
    {1280, 800, true},  {1280, 720, false},  {1024, 768, false},
    {800, 1280, false}, {2560, 1600, false},
};

struct Paint {
    const char* name;
    int swatch;  // its place on the palette, from 0
    Rgba colour;
};
const Paint kBlack{"black", 19, {0, 0, 0, 255}}, kIndigo{"indigo", 10, {60, 50, 170, 255}},
    kYellow{"yellow", 3, {255, 215, 0, 255}};

// Zoom-in presses from the whole picture: two are 2x, three 4x.
struct Zoom {
    const char* name;
    int presses;
};
const Zoom kZooms[] = {{"1x", 0}, {"2x", 2}, {"4x", 3}};

std::string TapLine(double x, double y) {
    return "tap " + std::to_string(int(x)) + " " + std::to_string(int(y)) + "\n";
}

// Page pixels that a window pixel's sampling may reach in an area that was
// not tapped: a box of `radius` page pixels round each pixel of such areas.
std::vector<uint8_t> NearUntapped(const PageAreas& page,
                                  const std::vector<std::array<int, 2>>& taps, int radius) {
    const int w = page.width(), h = page.height();
    std::vector<uint8_t> rows(size_t(w) * h, 0), out(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        int last = -1000000;  // the last untapped pixel seen along the row
        std::vector<int> fromLeft(static_cast<size_t>(w));
        for (int x = 0; x < w; ++x) {
            const int a = page.AreaAt(x, y);
            if (a >= 0 && taps[size_t(a)] == kNoSeed) last = x;
            fromLeft[size_t(x)] = last;
        }
        last = 1000000;
        for (int x = w - 1; x >= 0; --x) {
            const int a = page.AreaAt(x, y);
            if (a >= 0 && taps[size_t(a)] == kNoSeed) last = x;
            rows[size_t(y) * w + x] = x - fromLeft[size_t(x)] <= radius || last - x <= radius;
        }
    }
    for (int x = 0; x < w; ++x) {
        int seen = -1000000;
        for (int y = 0; y < h; ++y) {
            if (rows[size_t(y) * w + x]) seen = y;
            if (y - seen <= radius) out[size_t(y) * w + x] = 1;
        }
        seen = 1000000;
        for (int y = h - 1; y >= 0; --y) {
            if (rows[size_t(y) * w + x]) seen = y;
            if (seen - y <= radius) out[size_t(y) * w + x] = 1;
        }
    }
    return out;
}

// Window pixels of the sheet lighter in a channel than both the paint and
// the page's line, over what the screenshot shows of tapped areas.
int Seams(const engine::RgbaImage& shot, const PageAreas& page, const SheetOnWindow& map,
          const ScreensAt& l, const std::vector<uint8_t>& nearUntapped, const Rgba& paint) {
    constexpr int kRounding = 2;          // the screen's blender rounds its own way
    const double step = 1 / map.Scale();  // page pixels per window pixel
    const int reach = int(step) + 2;      // what scaling samples round a window pixel
    int seams = 0;
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) {
            if (!l.OnOpenSheet(x + 0.5, y + 0.5, 4)) continue;
            const double px = (x + 0.5 - map.sheet.x) * step - 0.5;
            const double py = (y + 0.5 - map.sheet.y) * step - 0.5;
            if (px < reach || py < reach || px >= page.width() - reach ||
                py >= page.height() - reach)
                continue;  // the sheet's edge
            if (nearUntapped[size_t(py) * page.width() + size_t(px)]) continue;
            const Rgba got = PixelAt(shot, x, y);
            for (int c = 0; c < 3; ++c) {
                if (got[size_t(c)] > std::max(paint[size_t(c)], page.line[size_t(c)]) + kRounding) {
                    ++seams;
                    break;
                }
            }
        }
    }
    return seams;
}

class PageSeams : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PageSeams, NoPixelOfTheSheetIsLighterThanThePaintAndTheLine) {
    const std::string name = kPages[std::get<0>(GetParam())];
    const WindowSize& size = kSizes[std::get<1>(GetParam())];
    const std::string sizeText = std::to_string(size.width) + "x" + std::to_string(size.height);
    const PageAreas page = LoadPageAreas(name);
    ASSERT_GT(page.areas, 0);
    std::vector<int> presses;
    for (const Zoom& z : kZooms) presses.push_back(z.presses);
    const ScreensAt l =
        LayOutScreens(size.width, size.height, page.width(), page.height(), presses);
    std::vector<SheetOnWindow> sheets;
    for (const WindowRect& r : l.sheets) sheets.push_back({r, page.width(), page.height()});
    const SheetOnWindow& whole = sheets[0];
    ASSERT_FALSE(whole.sheet.Empty());

    const auto taps = TapsOf(page, whole, [&](int x, int y) {
        return l.OnOpenSheet(x, y, 8) && l.OnOpenSheet(x + 1, y + 1, 8);
    });
    int tapped = 0;
    for (const auto& t : taps) tapped += t != kNoSeed;
    // No area lies under a floating control or off the window.
    EXPECT_EQ(tapped, page.areas) << "areas that cannot be tapped without zooming";

    std::vector<Paint> paints = {kBlack};
    if (size.allColours) paints.insert(paints.end(), {kIndigo, kYellow});
    const auto shotName = [&](const Paint& p, const Zoom& z) {
        return "seams_" + name.substr(5) + "_" + sizeText + "_" + p.name + "_" + z.name + ".png";
    };
    std::ostringstream script;
    script << OpenPageScript(std::get<0>(GetParam()), true) << "tap @paint.fill\n";
    for (const Paint& p : paints) {
        script << SwatchTap(p.swatch);
        for (const auto& t : taps)
            if (t != kNoSeed) script << TapLine(t[0], t[1]);
        int pressed = 0;
        for (const Zoom& z : kZooms) {
            for (; pressed < z.presses; ++pressed) script << "tap @paint.zoom-in\n";
            script << "wait 2\n" << Screenshot(shotName(p, z));
        }
        script << "tap @paint.zoom-reset\n";
    }
    script << "quit\n";
    AppRun run;
    RunApp(run, script.str(), {"--size", sizeText});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    for (const Paint& p : paints) {
        for (size_t z = 0; z < std::size(kZooms); ++z) {
            SCOPED_TRACE(std::string(p.name) + " " + kZooms[z].name);
            const engine::RgbaImage shot = Shot(shotName(p, kZooms[z]));
            ASSERT_EQ(shot.width, size.width);
            const SheetOnWindow& map = sheets[z];
            if (z == 0) {
                int wrong = 0;
                for (const auto& t : taps)
                    if (t != kNoSeed && PixelAt(shot, t[0], t[1]) != p.colour) ++wrong;
                EXPECT_EQ(wrong, 0) << "areas whose seed does not show the paint";
            }
            const int reach = int(1 / map.Scale()) + 2;
            const int seams = Seams(shot, page, map, l, NearUntapped(page, taps, reach), p.colour);
            std::cout << "[ seams    ] " << name << " " << sizeText << " " << p.name << " "
                      << kZooms[z].name << ": " << seams << " (" << tapped << " of " << page.areas
                      << " areas tapped)\n";
            EXPECT_EQ(seams, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedPages, PageSeams,
                         ::testing::Combine(::testing::Range(0, kPageCount),
                                            ::testing::Range(0, int(std::size(kSizes)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const WindowSize& s = kSizes[std::get<1>(info.param)];
                             return std::string(kPages[std::get<0>(info.param)]).substr(5) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace scenario
