#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/text/FontLocator.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

// Text through SDL_ttf with fonts found by fontconfig. Faces are opened once
// per file and pixel size and kept. A character the font lacks is drawn with
// the installed font that fontconfig finds for it (symbols: an outline font
// such as Symbola); emoji are drawn in colour with an installed colour emoji
// font (Noto Color Emoji), scaled to the line, and in outline without one. Each problem is logged
// once: a family that is not installed (drawn with the fallback family), a font file that does not
// open and a character no installed font has (both drawn as boxes).
class SdlTextRasterizer final : public TextRasterizer {
public:
    explicit SdlTextRasterizer(std::string fallbackFamily = "DejaVu Sans");
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // Makes a family draw from a given file instead of an installed font.
    void RegisterFontFile(const std::string& family, bool bold, const std::string& path);

    std::string ResolveFontFile(std::string_view family, bool bold) override;
    const FontFace& Face(std::string_view family, bool bold, int pixelSize) override;

    // Whether the family's font (not the box fallback) has a glyph for c.
    bool HasGlyph(std::string_view family, bool bold, char32_t c);

private:
    void WarnOnce(const std::string& message);
    const FontFace& FileFace(const std::string& file, int pixelSize);
    // The face of another font that draws c at that size, or nullptr (logged).
    const FontFace* FallbackFace(const std::string& file, char32_t c, int pixelSize);
    // A colour emoji face that draws c as tall as a line of lineHeight
    // pixels, or nullptr when no colour font has it.
    const FontFace* ColourFace(char32_t c, int lineHeight);

    FontLocator locator_;
    std::string fallbackFamily_;
    std::map<std::pair<std::string, bool>, std::string> files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<char32_t, std::string> fallbackFiles_;  // "" where no font has it
    std::map<char32_t, std::string> colourFiles_;    // "" where no colour font has it
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> colourFaces_;
    std::set<std::string> warned_;
    bool ttfReady_ = false;
};

}  // namespace engine
