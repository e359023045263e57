#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 image made by the UI (text, rounded shapes), straight (not
// premultiplied) alpha, row 0 at the TOP: the order Host::UploadTexture takes.
struct UiBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    UiBitmap() = default;
    UiBitmap(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const {
        return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
    uint8_t AlphaAt(int x, int y) const { return At(x, y)[3]; }
    // Raises the coverage of a white pixel; overlapping glyphs keep the larger.
    void CoverWhite(int x, int y, uint8_t alpha) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = At(x, y);
        p[0] = p[1] = p[2] = 255;
        if (alpha > p[3]) p[3] = alpha;
    }
};

}  // namespace engine
