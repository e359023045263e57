#pragma once

// Reading back the PDFs the app prints and saves, for the printing scenarios.

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace scenario {

// The page of a one-page PDF drawn at `dpi` by poppler, rows from the top.
inline engine::RgbaImage RenderPdf(const std::filesystem::path& pdf, int dpi) {
    testsupport::TempDir dir;
    const auto run =
        testsupport::RunProcess({"/usr/bin/pdftoppm", "-r", std::to_string(dpi), "-png",
                                 "-singlefile", pdf.string(), (dir / "page").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadScreenshot(dir / "page.png");
}

// The page's size in whole points, as pdfinfo reads it ("595 x 842").
inline std::string PdfPageSize(const std::filesystem::path& pdf) {
    const auto run = testsupport::RunProcess({"/usr/bin/pdfinfo", pdf.string()});
    std::smatch size;
    if (!std::regex_search(run.out, size, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")))
        return "no page size in: " + run.out;
    return std::to_string(std::lround(std::stod(size[1]))) + " x " +
           std::to_string(std::lround(std::stod(size[2])));
}

// A quarter turn clockwise: what the print system turned to lay a wide page
// on upright paper, turned back.
inline engine::RgbaImage TurnClockwise(const engine::RgbaImage& image) {
    engine::RgbaImage turned{image.height, image.width, {}};
    turned.pixels.resize(image.pixels.size());
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x) {
            const uint8_t* from =
                &image.pixels[(size_t(image.height - 1 - x) * image.width + size_t(y)) * 4];
            std::copy(from, from + 4, &turned.pixels[(size_t(y) * turned.width + size_t(x)) * 4]);
        }
    return turned;
}

struct Area {
    double x, y, width, height;  // pixels from the top-left, fractions allowed
};

// The mean colour of each of cols x rows blocks of `area`, row by row.
inline std::vector<std::array<double, 3>> BlockMeans(const engine::RgbaImage& image, Area area,
                                                     int cols, int rows) {
    std::vector<std::array<double, 3>> means;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < cols; ++bx) {
            const int x0 = int(std::lround(area.x + area.width * bx / cols));
            const int x1 = int(std::lround(area.x + area.width * (bx + 1) / cols));
            const int y0 = int(std::lround(area.y + area.height * by / rows));
            const int y1 = int(std::lround(area.y + area.height * (by + 1) / rows));
            std::array<double, 3> sum{0, 0, 0};
            int count = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Rgba p = PixelAt(image, x, y);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++count;
                }
            for (double& s : sum) s /= std::max(count, 1);
            means.push_back(sum);
        }
    return means;
}

struct Likeness {
    double worst = 0;  // the largest difference of one block's channel, 0..255
    double mean = 0;   // the mean difference over every block and channel
};

inline Likeness Compare(const std::vector<std::array<double, 3>>& a,
                        const std::vector<std::array<double, 3>>& b) {
    Likeness like;
    if (a.size() != b.size() || a.empty()) return {255, 255};
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = std::abs(a[i][c] - b[i][c]);
            like.worst = std::max(like.worst, d);
            like.mean += d;
        }
    like.mean /= double(a.size() * 3);
    return like;
}

// `area` of `image` alone, kept as a PNG for people to look at.
inline void KeepPicture(const engine::RgbaImage& image, Area area, const std::string& name) {
    const int x0 = int(std::lround(area.x)), y0 = int(std::lround(area.y));
    const int w = int(std::lround(area.width)), h = int(std::lround(area.height));
    std::vector<uint8_t> pixels;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgba p = PixelAt(image, x, y);
            pixels.insert(pixels.end(), p.begin(), p.end());
        }
    auto png = engine::EncodePng(pixels, w, h, engine::RowOrder::TopFirst, engine::PngSpeed::Fast);
    ASSERT_TRUE(png.ok());
    std::ofstream(ScreenshotDir() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

}  // namespace scenario
