#pragma once

#include <string>
#include <string_view>

#include "engine/ui/FontFace.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Turns UTF-8 strings into bitmaps with fonts found by family name. The SDL
// implementation lives in engine/platform/text/; tests may use the box-glyph
// face alone. Missing fonts never fail: a missing family falls back to a
// default font with one warning, and with no usable font file at all the
// text is drawn as boxes.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    // The rasteriser text labels draw with, set by whoever owns it (the runner,
    // a test); nullptr when none is set. The owner clears it before it dies.
    static TextRasterizer* Current();
    // hook: TextRasterizer::SetCurrent
    static void SetCurrent(TextRasterizer* rasterizer);

    // The font file that draws family (bold or regular), or "" when neither it
    // nor the fallback font exists.
    virtual std::string ResolveFontFile(std::string_view family, bool bold) = 0;
    // The face for a family at a pixel size; stays valid while the rasteriser
    // lives.
    virtual const FontFace& Face(std::string_view family, bool bold, int pixelSize) = 0;

    TextLayout Measure(std::string_view text, const TextStyle& style, int maxWidth);
    RenderedText Render(std::string_view text, const TextStyle& style, int boxWidth, int boxHeight,
                        std::optional<TextClip> clip = {}, bool draw = true);
    // The largest pixel size in minSize..maxSize at which text fits the box.
    int BestFitSize(std::string_view text, const TextStyle& style, int boxWidth, int boxHeight,
                    int minSize, int maxSize);
};

}  // namespace engine
