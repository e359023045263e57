#pragma once

// Small canvases drawn from text for pixel tests: one character per pixel, the
// first line is the top row (so the picture reads the right way up).

#include <map>
#include <string>
#include <vector>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell::testing {

using Palette = std::map<char, Color32>;

inline constexpr Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255},
    kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

// Writes the picture into buffer (resized to the picture) and returns its size.
inline void DrawRows(std::vector<uint8_t>& buffer, const std::vector<std::string>& rows,
                     const Palette& palette, int& width, int& height) {
    height = int(rows.size());
    width = height ? int(rows[0].size()) : 0;
    buffer.assign(size_t(width) * size_t(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[size_t(height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            const Color32 c = palette.at(row[size_t(x)]);
            uint8_t* p = buffer.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
}

// A canvas whose artwork is the picture; the mask layer is empty unless given.
inline CanvasModel CanvasFromRows(const std::vector<std::string>& artwork, const Palette& palette) {
    CanvasModel c;
    DrawRows(c.pixels, artwork, palette, c.texWidth, c.texHeight);
    return c;
}

inline void SetMaskRows(CanvasModel& c, const std::vector<std::string>& mask,
                        const Palette& palette) {
    int w = 0, h = 0;
    DrawRows(c.maskPixels, mask, palette, w, h);
}

// The picture as text again, each pixel named by its palette letter ('?' when
// no letter has its colour).
inline std::vector<std::string> RowsOf(const std::vector<uint8_t>& buffer, int width, int height,
                                       const Palette& palette) {
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = buffer.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            char name = '?';
            for (const auto& [letter, c] : palette) {
                if (c == Color32{p[0], p[1], p[2], p[3]}) name = letter;
            }
            row += name;
        }
        rows.push_back(row);
    }
    return rows;
}

// The lock mask as text: '1' where the first byte is 1, '.' where the whole
// pixel is 0, '?' otherwise.
inline std::vector<std::string> LockRows(const CanvasModel& c) {
    std::vector<std::string> rows;
    for (int y = c.texHeight - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < c.texWidth; ++x) {
            const uint8_t* p = c.lockMaskPixels.data() + (size_t(y) * size_t(c.texWidth) + x) * 4;
            row += (p[0] == 1 && !p[1] && !p[2] && !p[3]) ? '1'
                   : (!p[0] && !p[1] && !p[2] && !p[3])   ? '.'
                                                          : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace gravlin_Tintwell::testing
