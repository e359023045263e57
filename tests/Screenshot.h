#pragma once

// Reading back the PNG screenshots the headless app writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/Png.h"

namespace scenario {

// The screenshot with its top row first; an empty image (and a failed
// expectation) when it cannot be read.
inline engine::RgbaImage ReadScreenshot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = engine::DecodePng(bytes, engine::RowOrder::TopFirst);
    EXPECT_TRUE(image.ok()) << file;
    return image.ok() ? std::move(image).value() : engine::RgbaImage{};
}

}  // namespace scenario
