/*
 * Paints the same picture by fixed formulas each time, so benchmark runs work on equal pixels.
 * Artwork draws circles and then brush strokes onto a white ArtworkCanvas through Blend, and keeps
 * the result in a local static, so only the first call pays for the painting.
 */
#pragma once

// A coloured-in page at canvas size for the storage and save benchmarks.
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

inline constexpr int kArtworkWidth = 2048, kArtworkHeight = 1280;

struct ArtworkCanvas {
    // Four bytes a pixel make 2048 * 1280 * 4 = 10,485,760 bytes, all 255, which is opaque white.
    std::vector<uint8_t> pixels =
        std::vector<uint8_t>(size_t(kArtworkWidth) * kArtworkHeight * 4, 255);
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * kArtworkWidth + x) * 4]; }
    // Points off the canvas are skipped, as At does not check its range and shapes may cross the
    // edge. Alpha runs from 0 to 1: 255 blended halfway to 20 gives 137.5, stored as 138. The
    // fourth byte stays 255.
    void Blend(int x, int y, const uint8_t rgb[3], float alpha) {
        if (x < 0 || y < 0 || x >= kArtworkWidth || y >= kArtworkHeight) return;
        uint8_t* p = At(x, y);
        for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::lround(p[c] + (rgb[c] - p[c]) * alpha));
    }
};

// A coloured-in page: white paper, black outlines, flat filled regions and soft
// brush strokes with anti-aliased edges, like a child's finished picture.
inline const std::vector<uint8_t>& Artwork() {
    static const std::vector<uint8_t> pixels = [] {
        ArtworkCanvas canvas;
        const uint8_t palette[][3] = {{230, 57, 70},  {29, 53, 87},   {69, 123, 157},
                                      {252, 191, 73}, {42, 157, 143}, {244, 162, 97},
                                      {131, 56, 236}};
        const uint8_t black[3] = {20, 20, 20};
        for (int shape = 0; shape < 14; ++shape) {  // filled circles with an outline
            // The remainders scatter the circles but keep their centres on the canvas: shape 4
            // gets cx = 150 + 68 = 218, cy = 140 + 204 = 344 and, below, r = 60 + 32 = 92.
            const int cx = 150 + (shape * 467) % 1800, cy = 140 + (shape * 311) % 1040;
            const int r = 60 + (shape * 53) % 180;
            for (int y = cy - r - 4; y <= cy + r + 4; ++y) {
                for (int x = cx - r - 4; x <= cx + r + 4; ++x) {
                    const float d = std::hypot(float(x - cx), float(y - cy));
                    if (d <= r) canvas.Blend(x, y, palette[shape % 7], 1.0f);
                    // The outline fades from full at the radius to nothing 3 pixels either side,
                    // which the loops' margin of 4 covers.
                    if (std::fabs(d - r) < 3.0f)
                        canvas.Blend(x, y, black, 1.0f - std::fabs(d - r) / 3.0f);
                }
            }
        }
        for (int stroke = 0; stroke < 9; ++stroke) {  // soft round brush along a wave
            const uint8_t* colour = palette[(stroke + 3) % 7];
            for (int step = 0; step < 900; ++step) {
                const float t = float(step) / 900.0f;
                const int cx = int(100 + t * 1850),
                          cy = int(180 + stroke * 120 + 80 * std::sin(t * 9 + stroke));
                for (int y = cy - 14; y <= cy + 14; ++y) {
                    for (int x = cx - 14; x <= cx + 14; ++x) {
                        const float d = std::hypot(float(x - cx), float(y - cy));
                        // Stamps lie about 1850 / 900, or 2, pixels apart horizontally, so they
                        // overlap and the weak blend of at most 0.35 builds up along the middle.
                        if (d < 14) canvas.Blend(x, y, colour, 0.35f * (1.0f - d / 14.0f));
                    }
                }
            }
        }
        return canvas.pixels;
    }();
    return pixels;
}

}  // namespace bench
