#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/io/Png.h"

namespace artwork {

// What a page is made of, copied off the canvas (or read from the store) for
// a worker to put together. Every buffer is width x height RGBA8 in the
// canvas layout (row 0 at the bottom), straight alpha; an empty one is left
// out.
struct PageLayers {
    int width = 0, height = 0;
    std::vector<uint8_t> paint;     // the artwork
    std::vector<uint8_t> lineArt;   // the page's outlines (the canvas's mask)
    std::vector<uint8_t> stickers;  // the stickers, drawn as they lie on the picture
    // Where the drawing lies on the sheet, in 0..1 of it (v up); nullopt for a
    // drawing slot, whose whole sheet is the picture.
    std::optional<engine::Rect> frame;
};

// The page as it comes out on paper: white paper, the paint, the outlines over
// it as the screen lays them, the stickers over everything; rows from the top,
// opaque. A colouring page is cut to its drawing's frame, grown to take in
// anything on the paper outside it (paint or a sticker on the margin); a
// drawing slot keeps its whole sheet. Buffers of the wrong size count as
// empty.
engine::RgbaImage ComposePrintPicture(const PageLayers& layers);

}  // namespace artwork
