#pragma once

#include <map>
#include <memory>

#include "engine/ui/TextRasterizer.h"

namespace engine {

// Draws every family as box glyphs: for tests, and for labels when no real
// rasteriser was set up.
class BoxTextRasterizer final : public TextRasterizer {
public:
    std::string ResolveFontFile(std::string_view, bool) override { return ""; }
    const FontFace& Face(std::string_view family, bool bold, int pixelSize) override;

private:
    std::map<int, std::unique_ptr<BoxGlyphFace>> faces_;
};

}  // namespace engine
