#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeTextures.h"

namespace engine {
namespace {

TextRasterizer& Rasterizer() {
    if (TextRasterizer* current = TextRasterizer::Current()) return *current;
    static BoxTextRasterizer fallback;
    static bool warned = false;
    if (!warned) {
        Log::Warning("No text rasterizer is set; text is drawn as boxes");
        warned = true;
    }
    return fallback;
}

HorizontalAlignment Horizontal(TextAnchor a) {
    switch (int(a) % 3) {
        case 0:
            return HorizontalAlignment::Left;
        case 1:
            return HorizontalAlignment::Center;
        default:
            return HorizontalAlignment::Right;
    }
}

VerticalAlignment Vertical(TextAnchor a) {
    switch (int(a) / 3) {
        case 0:
            return VerticalAlignment::Top;
        case 1:
            return VerticalAlignment::Middle;
        default:
            return VerticalAlignment::Bottom;
    }
}

int Pixels(float units, float pixelsPerUnit) {
    return int(std::lround(units * pixelsPerUnit));
}

}  // namespace

Text::Text() : font(Theme::Current().bodyFont), fontSize(Theme::Current().bodySize) {
    color = Theme::Current().text;
}

TextStyle Text::StyleAt(int pixelSize) const {
    TextStyle style;
    style.family = font;
    style.bold = bold;
    style.pixelSize = pixelSize;
    style.horizontal = Horizontal(alignment);
    style.vertical = Vertical(alignment);
    style.lineSpacing = lineSpacing;
    style.wrap = wrap;
    return style;
}

Vector2 Text::PreferredSize() {
    Key key{text, StyleAt(fontSize), 0, 0};
    key.style.wrap = false;
    if (!(key == cache_.measured)) {
        const TextLayout layout = Rasterizer().Measure(text, key.style, 0);
        cache_.preferred = {float(layout.width), float(layout.height)};
        cache_.measured = std::move(key);
    }
    return cache_.preferred;
}

float Text::OffsetAfter(size_t byteCount) {
    const float ppu = cache_.pixelsPerUnit;
    const bool fitted = resizeTextForBestFit && cache_.rendered.style.pixelSize > 0;
    const int pixelSize = fitted ? cache_.rendered.style.pixelSize : Pixels(float(fontSize), ppu);
    const FontFace& face = Rasterizer().Face(font, bold, pixelSize);
    const std::string_view all = text;
    const float before = float(face.Measure(all.substr(0, std::min(byteCount, all.size())))) / ppu;
    const float slack = LocalRect(owner()).width - float(face.Measure(all)) / ppu;
    switch (Horizontal(alignment)) {
        case HorizontalAlignment::Center:
            return slack / 2 + before;
        case HorizontalAlignment::Right:
            return slack + before;
        case HorizontalAlignment::Left:
            break;
    }
    return before;
}

void Text::Populate(UiMeshBuilder& mesh, const Rect& rect, float pixelsPerUnit) {
    if (pixelsPerUnit > 0) cache_.pixelsPerUnit = pixelsPerUnit;
    if (text.empty() || pixelsPerUnit <= 0) return;
    TextRasterizer& rasterizer = Rasterizer();
    Key key{text, StyleAt(Pixels(float(fontSize), pixelsPerUnit)),
            Pixels(rect.width, pixelsPerUnit), Pixels(rect.height, pixelsPerUnit)};
    if (resizeTextForBestFit) {
        key.style.pixelSize =
            rasterizer.BestFitSize(text, key.style, key.boxWidth, key.boxHeight,
                                   Pixels(float(resizeTextMinSize), pixelsPerUnit),
                                   Pixels(float(resizeTextMaxSize), pixelsPerUnit));
    }
    if (!(key == cache_.rendered)) {
        RenderedText rendered = rasterizer.Render(text, key.style, key.boxWidth, key.boxHeight);
        if (!cache_.texture) {
            cache_.texture = Texture2D::Create(1, 1, "Text");
            cache_.texture->SetWrap(WrapMode::Clamp);
        }
        LoadBitmap(*cache_.texture, rendered.bitmap);
        // Colour emoji: a second texture, drawn over the letters untinted.
        const UiBitmap colours = rendered.bitmap.ColourPlane();
        if (colours.Empty()) {
            cache_.colourTexture = nullptr;
        } else {
            if (!cache_.colourTexture) {
                cache_.colourTexture = Texture2D::Create(1, 1, "Text colours");
                cache_.colourTexture->SetWrap(WrapMode::Clamp);
            }
            LoadBitmap(*cache_.colourTexture, colours);
        }
        cache_.offsetX = rendered.offsetX;
        cache_.offsetY = rendered.offsetY;
        cache_.rendered = std::move(key);
        ++cache_.renderCount;
    }
    if (cache_.texture->Width() <= 0 || cache_.texture->Height() <= 0) return;
    const float w = cache_.texture->Width() / pixelsPerUnit,
                h = cache_.texture->Height() / pixelsPerUnit;
    const float left = rect.x + cache_.offsetX / pixelsPerUnit;
    const float top = rect.y + rect.height - cache_.offsetY / pixelsPerUnit;
    mesh.AddQuad(cache_.texture.get(), {left, top - h, w, h}, {0, 0, 1, 1}, DrawColor());
    if (cache_.colourTexture) {
        RgbaColor untinted = DrawColor();
        untinted.r = untinted.g = untinted.b = 255;
        mesh.AddQuad(cache_.colourTexture.get(), {left, top - h, w, h}, {0, 0, 1, 1}, untinted);
    }
}

}  // namespace engine
