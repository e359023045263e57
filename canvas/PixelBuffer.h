#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color32.h"

namespace gravlin_Tintwell {

using Color32 = engine::Color32;

// Every image the canvas holds: RGBA8, row 0 at the bottom, x to the right,
// byte index (y * width + x) * 4. An empty buffer (0 x 0) stands for "none".
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), bytes(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return bytes.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    size_t IndexOf(int x, int y) const { return (size_t(y) * size_t(width) + size_t(x)) * 4; }
    uint8_t* at(int x, int y) { return &bytes[IndexOf(x, y)]; }
    const uint8_t* at(int x, int y) const { return &bytes[IndexOf(x, y)]; }
    Color32 Get(int x, int y) const {
        const uint8_t* p = at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Color32 c) {
        uint8_t* p = at(x, y);
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    bool SameSizeAs(const PixelBuffer& other) const {
        return width == other.width && height == other.height;
    }
};

}  // namespace gravlin_Tintwell
