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

// A TTF font at one size. A character the font lacks is drawn with a
// fallback face that has it (an emoji or symbol font), or else as a box
// glyph, so that it stays visible (an icon font would draw nothing for it).
class SdlFontFace final : public FontFace {
public:
    // The face that draws a character this font lacks, nullptr for a box.
    using FallbackFor = std::function<const FontFace*(char32_t)>;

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

    const FontFace* FaceFor(char32_t c) const {
        if (c == U' ' || Provides(c)) return this;
        const FontFace* other = fallback_ ? fallback_(c) : nullptr;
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
            const FontFace* face = IsInvisibleMark(c) ? nullptr : FaceFor(c);
            if (face != runFace) {
                if (runFace && start > runStart)
                    fn(line.substr(runStart, start - runStart), runFace);
                runStart = start;
                runFace = face;
            }
        }
        if (runFace && line.size() > runStart) fn(line.substr(runStart), runFace);
    }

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
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + sy * surface->pitch;
            for (int sx = 0; sx < surface->w; ++sx) {
                const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[sx];
                uint8_t r, g, b, a;
                SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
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
    if (warned_.insert(message).second) Log::Warning(message);
}

void SdlTextRasterizer::RegisterFontFile(const std::string& family, bool bold,
                                         const std::string& path) {
    files_[{family, bold}] = path;
}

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
        face = std::make_unique<SdlFontFace>(font, pixelSize, [this, file, pixelSize](char32_t c) {
            return FallbackFace(file, c, pixelSize);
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

bool SdlTextRasterizer::HasGlyph(std::string_view family, bool bold, char32_t c) {
    const auto* face = dynamic_cast<const SdlFontFace*>(&Face(family, bold, 16));
    return face && face->Provides(c);
}

}  // namespace engine
