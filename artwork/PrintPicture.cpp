/*
 * Lays a page's layers onto a white sheet and copies out the part to be printed. Layers keep the
 * canvas order, bottom row first, through blending and cropping; only the final copy turns the
 * rows over. FrameBox gives the starting crop and TakeInMarks widens it, which needs the finished
 * paper, so the crop comes after all drawing.
 */
#include "artwork/PrintPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "artwork/ArtworkStore.h"
#include "artwork/ArtworkThumbnail.h"
#include "canvas/Composite.h"

namespace artwork {
namespace {

struct Box {
    int left, bottom, right, top;  // right and top exclusive
};

// The frame in whole pixels, rounded outwards and kept on the sheet.
Box FrameBox(const engine::Rect& uv, int width, int height) {
    // The 0.001 absorbs float error at a pixel edge: a left edge at 1.9998 still gives 2 and a
    // right edge at 6.0004 still gives 6, not 7.
    Box box{int(std::floor(uv.x * float(width) + 0.001f)),
            int(std::floor(uv.y * float(height) + 0.001f)),
            int(std::ceil((uv.x + uv.width) * float(width) - 0.001f)),
            int(std::ceil((uv.y + uv.height) * float(height) - 0.001f))};
    box.left = std::clamp(box.left, 0, width);
    // Clamping from left upwards keeps the width from going negative.
    box.right = std::clamp(box.right, box.left, width);
    box.bottom = std::clamp(box.bottom, 0, height);
    box.top = std::clamp(box.top, box.bottom, height);
    return box;
}

// Grows `box` to take in every pixel that is not white paper.
void TakeInMarks(const std::vector<uint8_t>& paper, int width, int height, Box& box) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &paper[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + size_t(x) * 4;
            // The AND is 255 only if all three bytes are 255; alpha is not looked at.
            if ((p[0] & p[1] & p[2]) == 255) continue;
            box.left = std::min(box.left, x);
            // The upper edges are exclusive, so a mark at x = 7 moves right to 8.
            box.right = std::max(box.right, x + 1);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y + 1);
        }
    }
}

}  // namespace

engine::RgbaImage ComposePrintPicture(const PageLayers& layers) {
    const int width = std::max(layers.width, 0), height = std::max(layers.height, 0);
    const size_t bytes = size_t(width) * size_t(height) * 4;
    // With a width or height of 0 no layer fits, since only an empty one could have 0 bytes.
    const auto fits = [bytes](const std::vector<uint8_t>& layer) {
        return !layer.empty() && layer.size() == bytes;
    };
    std::vector<uint8_t> paper(bytes, 255);
    if (fits(layers.paint) && fits(layers.lineArt)) {
        std::vector<uint8_t> page;
        gravlin_Tintwell::CompositeMaskOverPaint(layers.paint, layers.lineArt, page);
        DrawOver(paper, page);
    } else if (fits(layers.paint)) {
        DrawOver(paper, layers.paint);
    } else if (fits(layers.lineArt)) {
        DrawOver(paper, layers.lineArt);
    }
    if (fits(layers.stickers)) DrawOver(paper, layers.stickers);

    Box box{0, 0, width, height};
    if (layers.frame) {
        box = FrameBox(*layers.frame, width, height);
        TakeInMarks(paper, width, height, box);
    }
    engine::RgbaImage picture{box.right - box.left, box.top - box.bottom, {}};
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height) * 4);
    // The paper's rows from the top of the box down.
    for (int row = 0; row < picture.height; ++row) {
        // With bottom 1 and top 3, row 0 reads y = 2 and row 1 reads y = 1.
        const int y = box.top - 1 - row;
        std::memcpy(&picture.pixels[size_t(row) * size_t(picture.width) * 4],
                    &paper[(size_t(y) * size_t(width) + size_t(box.left)) * 4],
                    size_t(picture.width) * 4);
    }
    return picture;
}

}  // namespace artwork
