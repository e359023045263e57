#pragma once

// A shipped page as the bucket sees it, for the scenario tests that colour
// every area of it: its areas, where to tap each, and where a tap on the
// window lands on the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/shared/AppContent.h"
#include "canvas/CanvasModel.h"
#include "engine/io/Png.h"
#include "tests/LaidOutApp.h"
#include "tests/Screenshots.h"

namespace scenario {

inline const char* const kPages[] = {
    "page_cat",     "page_puppy",     "page_house",  "page_car",      "page_rocket", "page_fish",
    "page_flowers", "page_butterfly", "page_castle", "page_dinosaur", "page_owl",    "page_train"};
inline constexpr int kPageCount = int(std::size(kPages));

// Script lines: from the menu's first frames, the level and page `index`,
// through the loading screen.
inline std::string OpenPageScript(int index, bool easy) {
    return std::string("wait 5\ntap @menu.") + (easy ? "easy" : "medium") + "\ntap @menu.page." +
           std::string(kPages[index]).substr(5) + "\nwait 70\n";
}
// A swatch of the palette by its place, from 0.
inline std::string SwatchTap(int swatch) {
    return "tap @paint.swatch." + std::to_string(swatch) + "\n";
}
// What the canvas's bucket takes from a tap on clear paper (its paintThreshold).
inline constexpr int kFillThreshold = gravlin_Tintwell::kDefaultPaintThreshold;
inline constexpr std::array<int, 2> kNoSeed{-1, -1};

struct PageAreas {
    engine::RgbaImage image;  // top row first, as the screen
    std::vector<int> area;    // per pixel: the area the bucket fills, -1 for line
    int areas = 0;
    Rgba line{};  // the brightest value of each channel among the opaque pixels
    int width() const { return image.width; }
    int height() const { return image.height; }
    int Alpha(int x, int y) const { return image.pixels[(size_t(y) * width() + x) * 4 + 3]; }
    int AreaAt(int x, int y) const { return area[size_t(y) * width() + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    // Clear pixels each way from (x, y), up to 3: how well a tap there lands.
    int ClearRun(int x, int y) const {
        int n = 0;
        for (int d = 1; d <= 3; ++d) {
            const int xs[4] = {x - d, x + d, x, x}, ys[4] = {y, y, y - d, y + d};
            for (int k = 0; k < 4; ++k)
                if (!Contains(xs[k], ys[k]) || Alpha(xs[k], ys[k]) != 0) return n;
            ++n;
        }
        return n;
    }
};

inline bool TakenByTheBucket(const uint8_t* p) {
    return p[0] <= kFillThreshold && p[1] <= kFillThreshold && p[2] <= kFillThreshold &&
           p[3] <= kFillThreshold;
}

// The areas as the fill finds them: 4-connected pixels it takes, reached
// from clear paper.
inline PageAreas LoadPageAreas(const std::string& name) {
    PageAreas page;
    std::ifstream in(app::ContentDir() / "pages" / (name + ".png"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(decoded.ok()) << name;
    if (!decoded.ok()) return page;
    page.image = std::move(decoded).value();
    const int w = page.width(), h = page.height();
    const auto takes = [&](int i) { return TakenByTheBucket(&page.image.pixels[size_t(i) * 4]); };
    page.area.assign(size_t(w) * h, -1);
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        const uint8_t* p = &page.image.pixels[size_t(start) * 4];
        if (p[3] == 255)
            for (int c = 0; c < 3; ++c) page.line[size_t(c)] = std::max(page.line[size_t(c)], p[c]);
        if (page.area[start] >= 0 || p[3] != 0) continue;
        const int label = page.areas++;
        page.area[start] = label;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % w, y = i / w;
            const int next[4] = {i - w, i + 1, i - 1, i + w};
            const bool inside[4] = {y > 0, x + 1 < w, x > 0, y + 1 < h};
            for (int k = 0; k < 4; ++k) {
                if (inside[k] && page.area[next[k]] < 0 && takes(next[k])) {
                    page.area[next[k]] = label;
                    stack.push_back(next[k]);
                }
            }
        }
    }
    return page;
}

// The sheet of a page on the window: page pixels (top row first) to window
// points and back, the way the canvas turns a tap into a pixel.
struct SheetOnWindow {
    WindowRect sheet;
    int pageW = 0, pageH = 0;
    double Scale() const { return sheet.width / pageW; }
    // The window point at the middle of page pixel (x, y).
    double WindowX(double x) const { return sheet.x + (x + 0.5) * sheet.width / pageW; }
    double WindowY(double y) const { return sheet.y + (y + 0.5) * sheet.height / pageH; }
    // The page pixel a tap at window pixel (x, y) hits: the hit's texture
    // coordinate times the size, truncated, rows counted from the bottom.
    std::array<int, 2> PixelUnder(int x, int y) const {
        const double u = (x - sheet.x) / sheet.width,
                     v = (sheet.y + sheet.height - y) / sheet.height;
        return {int(u * pageW), pageH - 1 - int(v * pageH)};
    }
};

// Window taps for the seeds of every area: a window pixel whose hit lands on
// clear paper of that area, as deep in it as any; kNoSeed where no tap does,
// among the points `allowed` gives (window pixels).
inline std::vector<std::array<int, 2>> TapsOf(const PageAreas& page, const SheetOnWindow& map,
                                              const std::function<bool(int, int)>& allowed) {
    std::vector<std::array<int, 2>> taps(size_t(page.areas), kNoSeed);
    std::vector<int> best(size_t(page.areas), -1);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const int a = page.AreaAt(x, y);
            if (a < 0 || page.Alpha(x, y) != 0 || best[size_t(a)] == 3) continue;
            const int tx = int(map.WindowX(x)), ty = int(map.WindowY(y));
            if (!allowed(tx, ty)) continue;
            const auto [hx, hy] = map.PixelUnder(tx, ty);
            if (!page.Contains(hx, hy) || page.AreaAt(hx, hy) != a || page.Alpha(hx, hy) != 0)
                continue;
            const int run = page.ClearRun(hx, hy);
            if (run > best[size_t(a)]) {
                best[size_t(a)] = run;
                taps[size_t(a)] = {tx, ty};
            }
        }
    }
    return taps;
}

}  // namespace scenario
