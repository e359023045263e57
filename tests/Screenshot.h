#pragma once

// Shared by the scenario tests: reading the screenshots the headless app writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/Png.h"

namespace scenario {

// The PNG as RGBA rows from the top; an empty image (and a test failure) when
// it cannot be read.
inline engine::RgbaImage ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(image.ok()) << file;
    return image.ok() ? std::move(image).value() : engine::RgbaImage{};
}

// Pixel (x, y) in window pixels from the top left; zeros outside the image.
inline std::vector<uint8_t> PixelAt(const engine::RgbaImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {0, 0, 0, 0};
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace scenario
