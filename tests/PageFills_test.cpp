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

#include "app/shared/AppContent.h"
#include "canvas/CanvasModel.h"
#include "canvas/Composite.h"
#include "engine/io/Png.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

constexpr int kW = 2048, kH = 1280;
// Screen rows between the top bar and the palette, at this size.
constexpr int kFirstRow = 181, kLastRow = 1137;
// What the canvas's bucket takes from a tap on clear paper (its paintThreshold).
constexpr int kThreshold = gravlin_Tintwell::kDefaultPaintThreshold;
constexpr int kEdgeTaps = 6;

// Controls that float over the sheet, from their layout at 1280x800 times 1.6,
// a few pixels wider for their shadows. Nothing is tapped or compared there.
struct Strip {
    int x0, y0, x1, y1;  // x1, y1 one past
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
constexpr Strip Around(double x0, double y0, double x1, double y1) {
    constexpr int kShadow = 4;
    return {int(x0) - kShadow, int(y0) - kShadow, int(x1) + 1 + kShadow, int(y1) + 1 + kShadow};
}
constexpr double kScale = 1.6;
// The save, share and print buttons: three 96 buttons 16 apart, 16 from the
// right and 16 under the top bar (112). The zoom buttons: four 80 buttons 12 apart, 16
// left of those, centred between the top bar and the palette (88).
constexpr double kExportTop = 112 + 16, kExportBottom = kExportTop + 3 * 96 + 2 * 16;
constexpr double kZoomHalf = (4 * 80 + 3 * 12) / 2.0 * kScale;
constexpr double kZoomMiddle = kH / 2.0 + (112 - 88) / 2.0 * kScale;
// The picture tools: three 96 toggles 12 apart, 16 from the left, centred.
constexpr double kPictureToolsHalf = (3 * 96 + 2 * 12) / 2.0 * kScale;
constexpr Strip kControls[] = {
    Around(16 * kScale, kH / 2.0 - kPictureToolsHalf, (16 + 96) * kScale,
           kH / 2.0 + kPictureToolsHalf),
    Around(kW - (16 + 96) * kScale, kExportTop* kScale, kW - 16 * kScale, kExportBottom* kScale),
    Around(kW - (128 + 80) * kScale, kZoomMiddle - kZoomHalf, kW - 128 * kScale,
           kZoomMiddle + kZoomHalf),
};
bool UnderControl(int x, int y) {
    return std::any_of(std::begin(kControls), std::end(kControls),
                       [&](const Strip& s) { return s.Holds(x, y); });
}
constexpr std::array<int, 2> kNoSeed{-1, -1};

const char* const kPages[] = {"page_cat",    "page_puppy",    "page_house",   "page_car",
                              "page_rocket", "page_fish",     "page_flowers", "page_butterfly",
                              "page_castle", "page_dinosaur", "page_owl",     "page_train"};

struct Page {
    engine::RgbaImage image;                // top row first, as the screen
    std::vector<int> area;                  // per pixel: the area the bucket fills, -1 for line
    std::vector<std::array<int, 2>> seeds;  // per area: a clear pixel to tap, or kNoSeed
    std::vector<std::array<int, 2>> edges;  // half-opaque edge pixels to tap
    int Alpha(int x, int y) const { return image.pixels[(size_t(y) * kW + x) * 4 + 3]; }
};

bool Takes(const uint8_t* p) {
    return p[0] <= kThreshold && p[1] <= kThreshold && p[2] <= kThreshold && p[3] <= kThreshold;
}

// The areas as the fill finds them: 4-connected pixels it takes, reached from
// clear paper. A tap lands best well inside an area, so the seed is its
// clear pixel with the most clear paper around it (up to 3 px each way). An
// area with no such pixel in the band clear of the controls is not tapped.
Page LoadPage(const std::string& name) {
    Page page;
    std::ifstream in(app::ContentDir() / "pages" / (name + ".png"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(decoded.ok()) << name;
    if (!decoded.ok()) return page;
    page.image = std::move(decoded).value();
    EXPECT_EQ(page.image.width, kW);
    EXPECT_EQ(page.image.height, kH);
    if (page.image.width != kW || page.image.height != kH) return page;
    const auto takes = [&](int i) { return Takes(&page.image.pixels[size_t(i) * 4]); };
    const auto clearRun = [&](int x, int y) {
        int n = 0;
        for (int d = 1; d <= 3; ++d) {
            const int xs[4] = {x - d, x + d, x, x}, ys[4] = {y, y, y - d, y + d};
            for (int k = 0; k < 4; ++k) {
                if (xs[k] < 0 || ys[k] < 0 || xs[k] >= kW || ys[k] >= kH ||
                    page.Alpha(xs[k], ys[k]) != 0)
                    return n;
            }
            ++n;
        }
        return n;
    };
    page.area.assign(size_t(kW) * kH, -1);
    std::vector<int> stack;
    for (int start = 0; start < kW * kH; ++start) {
        if (page.area[start] >= 0 || page.image.pixels[size_t(start) * 4 + 3] != 0) continue;
        const int label = int(page.seeds.size());
        std::array<int, 2> seed = kNoSeed;
        int best = -1;
        page.area[start] = label;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % kW, y = i / kW;
            if (page.Alpha(x, y) == 0 && y >= kFirstRow && y <= kLastRow && !UnderControl(x, y)) {
                const int run = clearRun(x, y);
                if (run > best) best = run, seed = {x, y};
            }
            const int next[4] = {i - kW, i + 1, i - 1, i + kW};
            const bool inside[4] = {y > 0, x + 1 < kW, x > 0, y + 1 < kH};
            for (int k = 0; k < 4; ++k) {
                if (inside[k] && page.area[next[k]] < 0 && takes(next[k])) {
                    page.area[next[k]] = label;
                    stack.push_back(next[k]);
                }
            }
        }
        page.seeds.push_back(seed);
    }
    // The edge pixels at half opacity, spread over the page.
    std::vector<std::array<int, 2>> half;
    for (int y = kFirstRow; y <= kLastRow; ++y)
        for (int x = 0; x < kW; ++x)
            if (const int a = page.Alpha(x, y); (a == 127 || a == 128) && !UnderControl(x, y))
                half.push_back({x, y});
    for (int k = 0; k < kEdgeTaps && !half.empty(); ++k)
        page.edges.push_back(half[half.size() * size_t(2 * k + 1) / (2 * kEdgeTaps)]);
    return page;
}

std::string Tap(int x, int y) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Script taps at 2048x1280: the reference layout's points times 1.6.
constexpr int kFillButton[2] = {1046, 90};
constexpr int kRedSwatch[2] = {51, 1210}, kBlackSwatch[2] = {1997, 1210};
constexpr int kEasy[2] = {1197, 102}, kMedium[2] = {1542, 102};
// A point of each difficulty chip that shows whether it is the chosen one.
constexpr int kEasyMark[2] = {1101, 54}, kMediumMark[2] = {1446, 54};
std::array<int, 2> PageCell(int index) {
    return {(484 + 212 * (index % 4)) * 16 / 10, (240 + 197 * (index / 4)) * 16 / 10};
}

// One level: choose it (a shot of the menu), open the page, black into every
// area, a shot, red taps on the edges, a shot.
std::string ColourPage(const Page& page, int index, const int level[2],
                       const std::filesystem::path& menu, const std::filesystem::path& black,
                       const std::filesystem::path& red) {
    std::ostringstream s;
    const auto cell = PageCell(index);
    s << Tap(level[0], level[1]) << "screenshot " << menu.string() << "\n"
      << Tap(cell[0], cell[1]) << "wait 70\n"  // the loading screen
      << Tap(kFillButton[0], kFillButton[1]) << Tap(kBlackSwatch[0], kBlackSwatch[1]);
    for (const auto& seed : page.seeds)
        if (seed != kNoSeed) s << Tap(seed[0], seed[1]);
    s << "wait 2\nscreenshot " << black.string() << "\n" << Tap(kRedSwatch[0], kRedSwatch[1]);
    for (const auto& edge : page.edges) s << Tap(edge[0], edge[1]);
    s << "wait 2\nscreenshot " << red.string() << "\n";
    return s.str();
}

using Rgba = scenario::Rgba;
constexpr Rgba kBlack{0, 0, 0, 255}, kRed{230, 25, 45, 255}, kChosen{255, 204, 26, 255};

// Compares the band between the bars with the page laid over one paint colour
// per area, the area's colour read at its seed, leaving out the controls and
// any area that was not tapped. Returns the areas shown red.
int ExpectPageOverAreaColours(const Page& page, const engine::RgbaImage& shot,
                              const std::string& what) {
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
    for (int y = kFirstRow; y <= kLastRow; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int a = page.area[size_t(y) * kW + x];
            // The line itself stands over whatever paint lies beneath.
            const Rgba c = a < 0 ? Rgba{255, 255, 255, 255} : colour[a];
            std::copy(c.begin(), c.end(), paint.begin() + x * 4);
        }
        gravlin_Tintwell::CompositeMaskOverPaint(
            paint.data(), &page.image.pixels[size_t(y) * kW * 4], shown.data(), kW);
        for (int x = 0; x < kW; ++x) {
            if (UnderControl(x, y)) continue;
            const int a = page.area[size_t(y) * kW + x];
            if (a >= 0 && page.seeds[a] == kNoSeed) continue;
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
    const int *button, *mark;
};
const Level kLevels[] = {{"easy", kEasy, kEasyMark}, {"medium", kMedium, kMediumMark}};

// One run of the app per page and level, each on fresh data: going back to the
// menu would save, and the save's toast would lie over the next page.
class PageFills : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PageFills, EveryAreaTakesThePaintToItsLineAndEdgeTapsFillOneArea) {
    const int index = std::get<0>(GetParam());
    const Level& level = kLevels[std::get<1>(GetParam())];
    const std::string name = kPages[index];
    const Page page = LoadPage(name);
    ASSERT_FALSE(page.seeds.empty());
    ASSERT_EQ(page.edges.size(), size_t(kEdgeTaps)) << "the page has soft edges to tap";

    testsupport::TempDir dir;
    const auto file = [&](const char* kind) {
        return scenario::ScreenshotDir() / ("fills_" + name + "_" + level.name + kind + ".png");
    };
    for (const char* kind : {"_menu", "_black", "_edges"}) std::filesystem::remove(file(kind));
    std::ofstream(dir / "fills.script")
        << "wait 5\n"
        << ColourPage(page, index, level.button, file("_menu"), file("_black"), file("_edges"))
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
    EXPECT_EQ(ExpectPageOverAreaColours(page, black, "all black"), 0);
    // Each edge tap colours the area beside it: never the whole page.
    const int red = ExpectPageOverAreaColours(page, edges, "edge taps in red");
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
