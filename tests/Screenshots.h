#pragma once

// Reading the screenshots the app writes, for the scenario tests.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/Png.h"

namespace scenario {

using Rgba = std::array<uint8_t, 4>;

// Colours of the app's screens that the scenarios look for.
inline constexpr Rgba kPaper{255, 255, 255, 255}, kCream{255, 247, 224, 255};
inline constexpr Rgba kRed{230, 25, 45, 255}, kBlue{30, 100, 230, 255};
inline constexpr Rgba kOkGreen{77, 204, 89, 255};

inline engine::RgbaImage ReadScreenshot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(image.ok()) << file;
    return image.ok() ? std::move(image).value() : engine::RgbaImage{};
}

// (x, y) from the top-left corner, as image viewers count.
inline Rgba PixelAt(const engine::RgbaImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

struct PixelCase {
    const char* what;
    int x, y;
    Rgba expected;
};

inline void ExpectPixels(const engine::RgbaImage& image, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) EXPECT_EQ(PixelAt(image, c.x, c.y), c.expected) << c.what;
}

// The longest horizontal run of `colour` in rows [firstRow, endRow) (all rows
// by default): a test banner is a strip of its yellow hundreds of pixels wide.
inline int LongestRun(const engine::RgbaImage& image, Rgba colour, int firstRow = 0,
                      int endRow = -1) {
    if (endRow < 0 || endRow > image.height) endRow = image.height;
    int longest = 0;
    for (int y = firstRow; y < endRow; ++y) {
        int run = 0;
        for (int x = 0; x < image.width; ++x) {
            run = PixelAt(image, x, y) == colour ? run + 1 : 0;
            longest = run > longest ? run : longest;
        }
    }
    return longest;
}

// A PNG of one colour, as a test server hands out pictures.
inline std::string SolidPng(int w, int h, Rgba colour) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
    auto png =
        engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return std::string(png->begin(), png->end());
}

// Where the scenario tests leave their pictures for people to look at.
inline std::filesystem::path ScreenshotDir() {
    const std::filesystem::path dir = TINTWELL_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace scenario
