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

// Characters that only steer the ones around them (emoji variation
// selectors, joiners, tag characters): nothing is drawn for them.
bool IsInvisibleMark(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0xE0000 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// Characters drawn as colour emoji when a colour emoji font has them: the
// pictographs past U+1F000, and any character asked for in emoji style by
// the selector U+FE0F after it.
bool WantsColour(char32_t c, char32_t next) {
    return (c >= 0x1F000 && c <= 0x1FAFF && !(c >= 0x1F100 && c <= 0x1F1E5)) || next == 0xFE0F;
}

// A colour bitmap font (colour emoji). SDL_ttf draws its glyphs, in colour,
// at the font's one bitmap size; they are scaled to the line height of the
// text they stand in, each drawn pixel the mean of the ones it covers.
class ColourBitmapFace final : public FontFace {
public:
    ColourBitmapFace(TTF_Font* font, int lineHeight)
        : font_(font), scale_(float(lineHeight) / float(std::max(1, TTF_FontHeight(font)))) {}
    ~ColourBitmapFace() override { TTF_CloseFont(font_); }

    int LineSkip() const override { return Scaled(TTF_FontLineSkip(font_)); }
    int LineHeight() const override { return Scaled(TTF_FontHeight(font_)); }
    int Ascent() const override { return Scaled(TTF_FontAscent(font_)); }
    int Measure(std::string_view line) const override {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font_, std::string(line).c_str(), &w, &h) == 0 ? Scaled(w) : 0;
    }
    bool Provides(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

    void DrawLine(std::string_view line, UiBitmap& target, int x, int y) const override {
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(font_, std::string(line).c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn) return;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!surface) return;
        SDL_LockSurface(surface);
        const int w = Scaled(surface->w), h = Scaled(surface->h);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        for (int ty = 0; ty < h; ++ty) {
            const auto [sy0, sy1] = Covered(ty, surface->h);
            for (int tx = 0; tx < w; ++tx) {
                const auto [sx0, sx1] = Covered(tx, surface->w);
                // Premultiplied means, so clear pixels lend no colour.
                uint32_t r = 0, g = 0, b = 0, a = 0, n = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx) {
                        const uint8_t* p = pixels + sy * surface->pitch + sx * 4;
                        r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3], ++n;
                    }
                if (a == 0) continue;
                target.BlendColour(x + tx, y + ty, uint8_t(r / a), uint8_t(g / a), uint8_t(b / a),
                                   uint8_t(a / n));
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }

private:
    int Scaled(int pixels) const { return int(std::lround(float(pixels) * scale_)); }
    // The source pixels [first, end) that target pixel t covers: at least one.
    std::pair<int, int> Covered(int t, int size) const {
        const int first = std::clamp(int(float(t) / scale_), 0, std::max(size - 1, 0));
        return {first, std::clamp(int(float(t + 1) / scale_), first + 1, std::max(size, 1))};
    }

    TTF_Font* font_;
    float scale_;
};

// A TTF font at one size. A character the font lacks is drawn with a
// fallback face that has it (an emoji or symbol font), or else as a box
// glyph, so that it stays visible (an icon font would draw nothing for it).
// Emoji are drawn in colour when a colour emoji font has them.
class SdlFontFace final : public FontFace {
public:
    // The face that draws a character this font lacks (or, with colour, a
    // colour face for an emoji), nullptr for none.
    using FallbackFor = std::function<const FontFace*(char32_t, bool colour)>;

    SdlFontFace(TTF_Font* font, int pixelSize, FallbackFor fallback)
        : font_(font), boxes_(pixelSize), fallback_(std::move(fallback)) {}
    ~SdlFontFace() override { TTF_CloseFont(font_); }

    int LineSkip() const override { return TTF_FontLineSkip(font_); }
    int LineHeight() const override { return TTF_FontHeight(font_); }
    int Ascent() const override { return TTF_FontAscent(font_); }

    int Measure(std::string_view line) const override {
        int width = 0;
        ForEachRun(line, [&](std::string_view run, const FontFace* face) {
            width += face == this ? MeasureRun(run) : face->Measure(run);
        });
        return width;
    }

    void DrawLine(std::string_view line, UiBitmap& target, int x, int y) const override {
        ForEachRun(line, [&](std::string_view run, const FontFace* face) {
            if (face == this) {
                DrawRun(run, target, x, y);
                x += MeasureRun(run);
            } else {
                face->DrawLine(run, target, x, y + Offset(*face));
                x += face->Measure(run);
            }
        });
    }

    bool Provides(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

private:
    // Where another face's line starts so that it stands on this one's
    // baseline; boxes are centred on the line like the font's own glyphs.
    int Offset(const FontFace& face) const {
        if (&face == &boxes_) return (LineHeight() - boxes_.LineHeight()) / 2;
        return Ascent() - face.Ascent();
    }

    const FontFace* FaceFor(char32_t c, char32_t next) const {
        if (c == U' ') return this;
        if (fallback_ && WantsColour(c, next))
            if (const FontFace* colour = fallback_(c, true)) return colour;
        if (Provides(c)) return this;
        const FontFace* other = fallback_ ? fallback_(c, false) : nullptr;
        return other ? other : &boxes_;
    }

    // Calls fn with the longest runs of characters that one face draws,
    // leaving out the invisible marks.
    template <typename Fn>
    void ForEachRun(std::string_view line, Fn&& fn) const {
        size_t runStart = 0;
        const FontFace* runFace = nullptr;
        for (size_t i = 0; i < line.size();) {
            const size_t start = i;
            const char32_t c = DecodeUtf8At(line, i);
            size_t after = i;
            const char32_t next = after < line.size() ? DecodeUtf8At(line, after) : 0;
            const FontFace* face = IsInvisibleMark(c) ? nullptr : FaceFor(c, next);
            if (face != runFace) {
                if (runFace && start > runStart)
                    fn(line.substr(runStart, start - runStart), runFace);
                runStart = start;
                runFace = face;
            }
        }
        if (runFace && line.size() > runStart) fn(line.substr(runStart), runFace);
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
    FallbackFor fallback_;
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
    colourFaces_.clear();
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
    return FileFace(ResolveFontFile(family, bold), std::clamp(pixelSize, 1, kMaxPixelSize));
}

const FontFace& SdlTextRasterizer::FileFace(const std::string& file, int pixelSize) {
    auto& face = faces_[{file, pixelSize}];
    if (face) return *face;
    TTF_Font* font = ttfReady_ && !file.empty() ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (font) {
        const int lineHeight = TTF_FontHeight(font);
        face = std::make_unique<SdlFontFace>(
            font, pixelSize, [this, file, pixelSize, lineHeight](char32_t c, bool colour) {
                return colour ? ColourFace(c, lineHeight) : FallbackFace(file, c, pixelSize);
            });
    } else {
        if (!file.empty()) WarnOnce("Could not open font file \"" + file + "\", drawing boxes");
        face = std::make_unique<BoxGlyphFace>(pixelSize);
    }
    return *face;
}

const FontFace* SdlTextRasterizer::FallbackFace(const std::string& file, char32_t c,
                                                int pixelSize) {
    auto [found, isNew] = fallbackFiles_.try_emplace(c);
    if (isNew) found->second = locator_.FindFileFor(c);
    const std::string& other = found->second;
    if (!other.empty() && other != file) {
        const auto* face = dynamic_cast<const SdlFontFace*>(&FileFace(other, pixelSize));
        if (face && face->Provides(c)) return face;
    }
    WarnOnce("Font \"" + file + "\" has no glyph for " + Hex(c) + ", drawing a box");
    return nullptr;
}

const FontFace* SdlTextRasterizer::ColourFace(char32_t c, int lineHeight) {
    auto [found, isNew] = colourFiles_.try_emplace(c);
    if (isNew) found->second = locator_.FindColourFileFor(c);
    const std::string& file = found->second;
    if (file.empty() || !ttfReady_) return nullptr;
    auto& face = colourFaces_[{file, lineHeight}];
    if (!face) {
        // A bitmap font opens at its one size whatever size is asked for.
        TTF_Font* font = TTF_OpenFont(file.c_str(), lineHeight);
        if (!font) {
            WarnOnce("Could not open colour font file \"" + file + "\", drawing emoji in outline");
            colourFiles_[c] = "";
            return nullptr;
        }
        face = std::make_unique<ColourBitmapFace>(font, lineHeight);
    }
    auto* colour = dynamic_cast<const ColourBitmapFace*>(face.get());
    return colour && colour->Provides(c) ? colour : nullptr;
}

bool SdlTextRasterizer::HasGlyph(std::string_view family, bool bold, char32_t c) {
    // The cast gives null for a box face, so a family without a usable font reports no glyphs.
    // Asking can open a font and leave it in the cache.
    const auto* face = dynamic_cast<const SdlFontFace*>(&Face(family, bold, 16));
    return face && face->Provides(c);
}

}  // namespace engine
