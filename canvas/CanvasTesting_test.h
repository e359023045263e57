#pragma once

// Helpers for the canvas tests: small canvases and exact pixel reads.
#include <cstring>
#include <random>

#include "canvas/BrushSettings.h"
#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell::testing {

inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};
inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};

inline void Fill(std::vector<uint8_t>& bytes, Color32 color) {
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) std::memcpy(&bytes[i], &color, 4);
}

// A w x h canvas filled with `background`, brush of `size` set the proper way.
inline CanvasModel MakeCanvas(int w, int h, Color32 background = kWhite, int size = 1) {
    CanvasModel c;
    c.texWidth = w;
    c.texHeight = h;
    c.pixels.resize(c.BufferBytes());
    Fill(c.pixels, background);
    SetBrushSize(c, size);
    return c;
}

inline Color32 PixelAt(const std::vector<uint8_t>& bytes, int width, int x, int y) {
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}
inline Color32 PixelAt(const CanvasModel& c, int x, int y) {
    return PixelAt(c.pixels, c.texWidth, x, y);
}

// Every pixel equal to `color`, as (x, y) pairs, bottom row first.
inline std::vector<std::pair<int, int>> PixelsOf(const CanvasModel& c, Color32 color) {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < c.texHeight; ++y)
        for (int x = 0; x < c.texWidth; ++x)
            if (PixelAt(c, x, y) == color) found.emplace_back(x, y);
    return found;
}

inline void FillRandom(std::vector<uint8_t>& bytes, unsigned seed) {
    std::mt19937 random(seed);
    for (uint8_t& b : bytes) b = uint8_t(random());
}

}  // namespace gravlin_Tintwell::testing
