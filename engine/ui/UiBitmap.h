#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Straight-alpha "over": the colour in[0..2] at alpha a drawn over the RGBA
// pixel p.
inline void BlendOver(uint8_t* p, const uint8_t* in, uint8_t a) {
    const int below = p[3] * (255 - a) / 255, total = a + below;
    if (total == 0) return;
    for (int i = 0; i < 3; ++i) p[i] = uint8_t((in[i] * a + p[i] * below) / total);
    p[3] = uint8_t(total);
}

// An RGBA8 image made by the UI (text, rounded shapes), straight (not
// premultiplied) alpha, row 0 at the TOP: the order Host::UploadTexture takes.
// Text keeps two planes of the same size: `rgba`, white coverage that the
// label's colour tints, and `colour`, the glyphs that bring their own colours
// (emoji), drawn over it untinted; `colour` stays empty until one is drawn.
struct UiBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::vector<uint8_t> colour;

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
    // Draws a coloured pixel (straight alpha) over the colour plane.
    void BlendColour(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        if (x < 0 || y < 0 || x >= width || y >= height || a == 0) return;
        if (colour.empty()) colour.assign(rgba.size(), 0);
        const uint8_t in[3] = {r, g, b};
        BlendOver(&colour[(size_t(y) * size_t(width) + size_t(x)) * 4], in, a);
    }
    // The colour plane as a bitmap of its own (empty when nothing was drawn).
    UiBitmap ColourPlane() const {
        UiBitmap plane;
        if (colour.empty()) return plane;
        plane.width = width;
        plane.height = height;
        plane.rgba = colour;
        return plane;
    }
};

}  // namespace engine
