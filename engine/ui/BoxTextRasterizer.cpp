/*
 * Makes one box glyph face per pixel size on demand and keeps it, ignoring family and weight.
 */
#include "engine/ui/BoxTextRasterizer.h"

#include <algorithm>

namespace engine {

const FontFace& BoxTextRasterizer::Face(std::string_view, bool, int pixelSize) {
    // Sizes below 1 share the face of size 1.
    pixelSize = std::max(pixelSize, 1);
    auto& face = faces_[pixelSize];
    if (!face) face = std::make_unique<BoxGlyphFace>(pixelSize);
    return *face;
}

}  // namespace engine
