// Every shipped page as a child colours it, at the easy and at the medium
// level: a black tap in every area leaves no light pixel anywhere on the page
// (no seam along a line, no speck that cannot be filled), and red taps on the
// lines' half-opaque edges, where a fill once took the whole page, each colour
// one area beside the line. At 2048x1280 a screen pixel is a page pixel, so
// the screenshot is compared with the page laid over the expected paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/Composite.h"
#include "tests/LaidOutApp.h"
#include "tests/PageAreas.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::kNoSeed;
using scenario::kPages;

constexpr int kW = 2048, kH = 1280;
constexpr int kEdgeTaps = 6;

struct Page {
    scenario::PageAreas areas;
    std::vector<std::array<int, 2>> seeds;  // per area: a clear pixel to tap, or kNoSeed
    std::vector<std::array<int, 2>> edges;  // half-opaque edge pixels to tap
};

// At this size a window pixel is a page pixel: seeds and edges are taps as
// they stand, between the bars and clear of the controls over the sheet.
Page LoadPage(const std::string& name, const scenario::ScreensAt& screens) {
    Page page;
    page.areas = scenario::LoadPageAreas(name);
    const scenario::PageAreas& a = page.areas;
    EXPECT_EQ(a.width(), kW);
    EXPECT_EQ(a.height(), kH);
    if (a.width() != kW || a.height() != kH) return page;
    const auto open = [&](int x, int y) { return screens.OnOpenSheet(x, y, 4); };
    page.seeds = scenario::TapsOf(a, {screens.sheets[0], kW, kH}, open);
    // The edge pixels at half opacity, spread over the page.
    std::vector<std::array<int, 2>> half;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (const int alpha = a.Alpha(x, y); (alpha == 127 || alpha == 128) && open(x, y))
                half.push_back({x, y});
    for (int k = 0; k < kEdgeTaps && !half.empty(); ++k)
        page.edges.push_back(half[half.size() * size_t(2 * k + 1) / (2 * kEdgeTaps)]);
    return page;
}

std::string Tap(int x, int y) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
// A point of each difficulty chip that shows whether it is the chosen one.
constexpr int kEasyMark[2] = {1101, 54}, kMediumMark[2] = {1446, 54};

// One level: choose it (a shot of the menu), open the page, black into every
// area, a shot, red taps on the edges, a shot.
std::string ColourPage(const Page& page, int index, bool easy, const std::filesystem::path& menu,
                       const std::filesystem::path& black, const std::filesystem::path& red) {
    std::ostringstream s;
    s << "tap @menu." << (easy ? "easy" : "medium") << "\nscreenshot " << menu.string() << "\n"
      << "tap @menu.page." << std::string(kPages[index]).substr(5) << "\nwait 70\n"  // loading
      << "tap @paint.fill\n"
      << scenario::SwatchTap(19);  // black
    for (const auto& seed : page.seeds)
        if (seed != kNoSeed) s << Tap(seed[0], seed[1]);
    s << "wait 2\nscreenshot " << black.string() << "\n" << scenario::SwatchTap(0);  // red
    for (const auto& edge : page.edges) s << Tap(edge[0], edge[1]);
    s << "wait 2\nscreenshot " << red.string() << "\n";
    return s.str();
}

using Rgba = scenario::Rgba;
constexpr Rgba kBlack{0, 0, 0, 255}, kRed{230, 25, 45, 255}, kChosen{255, 204, 26, 255};

// Compares the band between the bars with the page laid over one paint colour
// per area, the area's colour read at its seed, leaving out the controls and
// any area that was not tapped. Returns the areas shown red.
int ExpectPageOverAreaColours(const Page& page, const scenario::ScreensAt& screens,
                              const engine::RgbaImage& shot, const std::string& what) {
    const scenario::PageAreas& areas = page.areas;
    std::vector<Rgba> colour(page.seeds.size());
    int red = 0;
    for (size_t a = 0; a < page.seeds.size(); ++a) {
        if (page.seeds[a] == kNoSeed) continue;
        colour[a] = scenario::PixelAt(shot, page.seeds[a][0], page.seeds[a][1]);
        if (colour[a] == kRed)
            ++red;
        else
            EXPECT_EQ(colour[a], kBlack) << what << ": area " << a << " tapped at "
                                         << page.seeds[a][0] << ", " << page.seeds[a][1];
    }
    std::vector<uint8_t> paint(size_t(kW) * 4), shown(size_t(kW) * 4);
    int wrong = 0, lighter = 0;
    for (int y = 0; y < kH; ++y) {
        const scenario::WindowRect &top = screens.topBar, &palette = screens.palette;
        if (y < top.y + top.height + 4 || y >= palette.y - 4) continue;  // under the bars
        for (int x = 0; x < kW; ++x) {
            const int a = areas.AreaAt(x, y);
            // The line itself stands over whatever paint lies beneath.
            const Rgba c = a < 0 ? Rgba{255, 255, 255, 255} : colour[size_t(a)];
            std::copy(c.begin(), c.end(), paint.begin() + x * 4);
        }
        gravlin_Tintwell::CompositeMaskOverPaint(
            paint.data(), &areas.image.pixels[size_t(y) * kW * 4], shown.data(), kW);
        for (int x = 0; x < kW; ++x) {
            if (!screens.OnOpenSheet(x, y, 4)) continue;
            const int a = areas.AreaAt(x, y);
            if (a >= 0 && page.seeds[size_t(a)] == kNoSeed) continue;
            const Rgba got = scenario::PixelAt(shot, x, y);
            const uint8_t* want = &shown[size_t(x) * 4];
            // The screen's blender rounds its own way: one step either side.
            const auto near = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 1; };
            if (!std::equal(got.begin(), got.end(), want, near)) {
                if (wrong++ < 5)
                    ADD_FAILURE() << what << ": at " << x << ", " << y << " shows " << int(got[0])
                                  << "," << int(got[1]) << "," << int(got[2]) << " instead of "
                                  << int(want[0]) << "," << int(want[1]) << "," << int(want[2]);
            }
            // A seam: lighter than the darkest paint and the line beside it.
            if (got[0] > kRed[0] || got[1] > kRed[1] || got[2] > kRed[2]) ++lighter;
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": pixels that differ from the page over its areas' paint";
    EXPECT_EQ(lighter, 0) << what << ": light pixels";
    return red;
}

struct Level {
    const char* name;
    bool easy;
    const int* mark;
};
const Level kLevels[] = {{"easy", true, kEasyMark}, {"medium", false, kMediumMark}};

// One run of the app per page and level, each on fresh data: going back to the
// menu would save, and the save's toast would lie over the next page.
class PageFills : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PageFills, EveryAreaTakesThePaintToItsLineAndEdgeTapsFillOneArea) {
    const int index = std::get<0>(GetParam());
    const Level& level = kLevels[std::get<1>(GetParam())];
    const std::string name = kPages[index];
    const scenario::ScreensAt screens = scenario::LayOutScreens(kW, kH, kW, kH);
    const Page page = LoadPage(name, screens);
    ASSERT_FALSE(page.seeds.empty());
    ASSERT_EQ(page.edges.size(), size_t(kEdgeTaps)) << "the page has soft edges to tap";

    testsupport::TempDir dir;
    const auto file = [&](const char* kind) {
        return scenario::ScreenshotDir() / ("fills_" + name + "_" + level.name + kind + ".png");
    };
    for (const char* kind : {"_menu", "_black", "_edges"}) std::filesystem::remove(file(kind));
    std::ofstream(dir / "fills.script")
        << "wait 5\n"
        << ColourPage(page, index, level.easy, file("_menu"), file("_black"), file("_edges"))
        << "quit\n";
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--size", "2048x1280",
                                        "--data-dir", (dir / "data").string(), "--script",
                                        (dir / "fills.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_EQ(
        scenario::PixelAt(scenario::ReadScreenshot(file("_menu")), level.mark[0], level.mark[1]),
        kChosen)
        << "the level is chosen";
    const engine::RgbaImage black = scenario::ReadScreenshot(file("_black"));
    const engine::RgbaImage edges = scenario::ReadScreenshot(file("_edges"));
    ASSERT_EQ(black.width, kW);
    ASSERT_EQ(edges.width, kW);
    EXPECT_EQ(ExpectPageOverAreaColours(page, screens, black, "all black"), 0);
    // Each edge tap colours the area beside it: never the whole page.
    const int red = ExpectPageOverAreaColours(page, screens, edges, "edge taps in red");
    EXPECT_GE(red, 1);
    EXPECT_LE(red, kEdgeTaps);
}

INSTANTIATE_TEST_SUITE_P(ShippedPages, PageFills,
                         ::testing::Combine(::testing::Range(0, int(std::size(kPages))),
                                            ::testing::Range(0, int(std::size(kLevels)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kPages[std::get<0>(info.param)]).substr(5) + "_" +
                                    kLevels[std::get<1>(info.param)].name;
                         });

}  // namespace
