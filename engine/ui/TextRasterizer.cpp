/*
 * Joins the font lookup of a rasteriser to the layout and drawing functions: Measure and Render
 * ask the virtual Face for a font face, then pass it on with the text. The current rasteriser is a
 * plain global pointer, neither owned nor locked here.
 */
#include "engine/ui/TextRasterizer.h"

namespace engine {
namespace {
TextRasterizer* current = nullptr;
}  // namespace

TextRasterizer* TextRasterizer::Current() {
    return current;
}

void TextRasterizer::SetCurrent(TextRasterizer* rasterizer) {
    current = rasterizer;
}

TextLayout TextRasterizer::Measure(std::string_view text, const TextStyle& style, int maxWidth) {
    // Without wrapping the layout gets a width of 0 in place of maxWidth.
    return LayOutText(text, Face(style.family, style.bold, style.pixelSize), style.lineSpacing,
                      style.wrap ? maxWidth : 0);
}

RenderedText TextRasterizer::Render(std::string_view text, const TextStyle& style, int boxWidth,
                                    int boxHeight, std::optional<TextClip> clip, bool draw) {
    return RenderText(text, Face(style.family, style.bold, style.pixelSize), style, boxWidth,
                      boxHeight, clip, draw);
}

int TextRasterizer::BestFitSize(std::string_view text, const TextStyle& style, int boxWidth,
                                int boxHeight, int minSize, int maxSize) {
    // The callback fetches a face for each size tried. The engine:: prefix is needed because the
    // method hides the free function of the same name.
    return engine::BestFitSize(
        text, style, boxWidth, boxHeight, minSize, maxSize,
        [&](int size) -> const FontFace& { return Face(style.family, style.bold, size); });
}

}  // namespace engine
