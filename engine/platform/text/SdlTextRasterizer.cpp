/*
 * Supplies font faces for text drawing and falls back to box glyphs wherever a font or a character
 * is lacking, so text stays visible. A request goes from family to file, then to a face cached by
 * file and size, and each step remembers its result. A face splits a line into runs that its font
 * can or cannot draw and uses the same split for measuring and drawing, which keeps the two in
 * step. Problems are logged once per distinct message.
 */
#include "engine/platform/text/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 1024;

// A TTF font at one size. Characters the font lacks are drawn and measured as
// box glyphs so that they stay visible (an icon font draws nothing for them).
class SdlFontFace final : public FontFace {
public:
    // Takes ownership of the font and closes it in the destructor, so the font must not be closed
    // elsewhere or shared with another face.
    SdlFontFace(TTF_Font* font, int pixelSize, std::function<void(char32_t)> onMissingGlyph)
        : font_(font), boxes_(pixelSize), onMissing_(std::move(onMissingGlyph)) {}
    ~SdlFontFace() override { TTF_CloseFont(font_); }

    int LineSkip() const override { return TTF_FontLineSkip(font_); }
    int LineHeight() const override { return TTF_FontHeight(font_); }

    int Measure(std::string_view line) const override {
        int width = 0;
        ForEachRun(line, [&](std::string_view run, bool provided) {
            width += provided ? MeasureRun(run) : boxes_.Measure(run);
        });
        return width;
    }

    void DrawLine(std::string_view line, UiBitmap& target, int x, int y) const override {
        ForEachRun(line, [&](std::string_view run, bool provided) {
            if (provided) {
                DrawRun(run, target, x, y);
                x += MeasureRun(run);
            } else {
                // Centre the boxes on the line like the font's own glyphs.
                boxes_.DrawLine(run, target, x, y + (LineHeight() - boxes_.LineHeight()) / 2);
                x += boxes_.Measure(run);
            }
        });
    }

    bool Provides(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

private:
    // Calls fn with the longest runs of characters the font has / lacks.
    template <typename Fn>
    void ForEachRun(std::string_view line, Fn&& fn) const {
        size_t runStart = 0;
        bool runProvided = true;
        for (size_t i = 0; i < line.size();) {
            const size_t start = i;
            const char32_t c = DecodeUtf8At(line, i);
            // A space counts as provided even if the font has no glyph for it, so it is neither
            // reported nor drawn as a box.
            const bool provided = c == U' ' || Provides(c);
            if (!provided) onMissing_(c);
            // The second condition matters when the very first character is lacking: runProvided
            // starts as true, and without the check an empty run would be passed on.
            if (provided != runProvided && start > runStart) {
                fn(line.substr(runStart, start - runStart), runProvided);
                runStart = start;
            }
            runProvided = provided;
        }
        if (line.size() > runStart) fn(line.substr(runStart), runProvided);
    }

    // SDL_ttf needs a terminated string, which a view into the line is not, hence the copy. A run
    // that cannot be measured counts as 0 wide.
    int MeasureRun(std::string_view run) const {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font_, std::string(run).c_str(), &w, &h) == 0 ? w : 0;
    }

    void DrawRun(std::string_view run, UiBitmap& target, int x, int y) const {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font_, std::string(run).c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return;  // a run of spaces has nothing to draw
        SDL_LockSurface(surface);
        for (int sy = 0; sy < surface->h; ++sy) {
            // Rows are pitch bytes apart, which can be more than the width times 4, so the row
            // start is computed in bytes before reading 32-bit pixels.
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + sy * surface->pitch;
            for (int sx = 0; sx < surface->w; ++sx) {
                const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[sx];
                uint8_t r, g, b, a;
                SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
                // The text is rendered in white, so the alpha value alone carries the glyph's
                // shape.
                if (a) target.CoverWhite(x + sx, y + sy, a);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }

    TTF_Font* font_;
    BoxGlyphFace boxes_;
    std::function<void(char32_t)> onMissing_;
};

// Pads to at least four digits: 0xE9 becomes "U+00E9" and 0x1F600 becomes "U+1F600". Even eight
// digits fit the buffer.
std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
    return buffer;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fallbackFamily)
    : fallbackFamily_(std::move(fallbackFamily)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Warning(std::string("Could not start the font engine: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    faces_.clear();  // fonts close before the font engine stops
    if (ttfReady_) TTF_Quit();
}

void SdlTextRasterizer::WarnOnce(const std::string& message) {
    // The insert succeeds only for a message not seen before, so the text itself is the key.
    if (warned_.insert(message).second) Log::Warning(message);
}

void SdlTextRasterizer::RegisterFontFile(const std::string& family, bool bold,
                                         const std::string& path) {
    files_[{family, bold}] = path;
}

// Registered files are found first because they share the map with earlier results. Misses are
// stored too, as an empty path, so fontconfig is not searched again for the same family and
// weight.
std::string SdlTextRasterizer::ResolveFontFile(std::string_view family, bool bold) {
    const std::pair<std::string, bool> key(family, bold);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    std::string file = locator_.FindFamily(family, bold);
    if (file.empty()) {
        file = locator_.FindFamily(fallbackFamily_, bold);
        if (file.empty()) {
            WarnOnce("No font found for \"" + key.first + "\", drawing boxes");
        } else {
            WarnOnce("Font family \"" + key.first + "\" not found, using " + fallbackFamily_);
        }
    }
    files_[key] = file;
    return file;
}

const FontFace& SdlTextRasterizer::Face(std::string_view family, bool bold, int pixelSize) {
    // Clamping before the lookup makes all sizes above the limit share one face: 5000 and 1024 use
    // the same entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::string file = ResolveFontFile(family, bold);
    // The key is the file, not the family, so two families that resolve to the same file share a
    // face. A new entry starts as null and is filled below, with boxes if no font opens.
    auto& face = faces_[{file, pixelSize}];
    if (face) return *face;
    TTF_Font* font = ttfReady_ && !file.empty() ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (font) {
        // The callback keeps a pointer to this rasterizer, which is valid because the face is
        // owned by faces_. The path is captured by value, since the local variable is gone by the
        // time a glyph is missed.
        face = std::make_unique<SdlFontFace>(font, pixelSize, [this, file](char32_t c) {
            WarnOnce("Font \"" + file + "\" has no glyph for " + Hex(c) + ", drawing a box");
        });
    } else {
        if (!file.empty()) WarnOnce("Could not open font file \"" + file + "\", drawing boxes");
        face = std::make_unique<BoxGlyphFace>(pixelSize);
    }
    return *face;
}

bool SdlTextRasterizer::HasGlyph(std::string_view family, bool bold, char32_t c) {
    // The cast gives null for a box face, so a family without a usable font reports no glyphs.
    // Asking can open a font and leave it in the cache.
    const auto* face = dynamic_cast<const SdlFontFace*>(&Face(family, bold, 16));
    return face && face->Provides(c);
}

}  // namespace engine
