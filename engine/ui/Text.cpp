/*
 * Draws a label's string into textures and then emits quads from them until something that shapes
 * the pixels changes. Populate builds a Key from the text, style, box and visible part, measured
 * in window pixels, and renders only when it differs from the cached one. A small bitmap lives in
 * one texture plus an optional emoji texture, a large one in pieces, and a null cache_.texture
 * marks the second case. PreferredSize has a cached key of its own; OffsetAfter relies on the
 * scale and fitted size left by the last Populate.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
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
    // TextAnchor lists three columns per row, so its order matters: LowerCenter is 7, 7 % 3 = 1 is
    // Center, and 7 / 3 = 2 is Bottom in Vertical.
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

// From this size a label's bitmap is kept as its pieces with ink, on the
// host alone: a screen of large labels (a page of stickers) holds their
// letters once, never the air around them; small ones keep one texture and
// its bytes, and are drawn once.
constexpr size_t kPiecesTextBytes = size_t(256) << 10;

// Labels larger than the window draw only what the window can show, rounded
// out to steps, so that moving one redraws it now and then only.
constexpr int kClipStep = 32;

int StepDown(float v) {
    // floor keeps negative positions moving outwards: -5 becomes -32, where integer division would
    // give 0.
    return int(std::floor(v / kClipStep)) * kClipStep;
}
int StepUp(float v) {
    return int(std::ceil(v / kClipStep)) * kClipStep;
}

// The window's part in the box's pixels (from its top-left, y down), or none
// when the label, however far its text runs over its box, lies inside it.
std::optional<TextClip> OnScreenPart(const UiMeshBuilder& mesh, const Rect& rect, float ppu,
                                     int boxWidth, int boxHeight) {
    if (!Engine::HasCurrent()) return std::nullopt;
    const Input& input = Engine::Current().input();
    const float w = float(input.screenWidth()), h = float(input.screenHeight());
    if (w <= 0 || h <= 0) return std::nullopt;
    // All four window corners are taken back into the label's space, as a rotated label sees the
    // window as a tilted shape; the bounds of those corners hold all of it.
    const Affine2D toOwn = mesh.ToWindow().Inverse();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{w, 0}, Vector2{0, h}, Vector2{w, h}}) {
        const Vector2 own = toOwn.Apply(corner);
        const float bx = (own.x - rect.x) * ppu, by = (rect.y + rect.height - own.y) * ppu;
        x0 = std::min(x0, bx), y0 = std::min(y0, by), x1 = std::max(x1, bx), y1 = std::max(y1, by);
    }
    // A window that comes out infinite or over a million pixels across gives no usable clip, so
    // the whole label is drawn.
    if (!std::isfinite(x0) || !std::isfinite(y0) || x1 - x0 > 1e6f || y1 - y0 > 1e6f)
        return std::nullopt;
    const TextClip clip{StepDown(x0), StepDown(y0), 0, 0};
    // Corners from -10 to 790 give x = -32 and a width of 800 + 32 = 832.
    const TextClip part{clip.x, clip.y, StepUp(x1) - clip.x, StepUp(y1) - clip.y};
    // The farthest a label's text may run over its box (RenderText's limit).
    const int overX = std::max(boxWidth, kTextOverflowPixels);
    const int overY = std::max(boxHeight, kTextOverflowPixels);
    // The margin must be covered on each side of the box. Returning none then keeps the key equal
    // while the label moves, so no redraw follows.
    const bool whole = part.x <= -overX && part.y <= -overY &&
                       part.x + part.width >= boxWidth + overX &&
                       part.y + part.height >= boxHeight + overY;
    if (whole) return std::nullopt;
    return part;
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
    // Measures at one pixel per canvas unit, so the result doesn't depend on the window's scale.
    // wrap is forced off in the key too, so toggling it costs no new measurement.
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
    // A fitted size comes from the last drawing; without one above 0, fontSize stands in.
    const bool fitted = resizeTextForBestFit && cache_.rendered.style.pixelSize > 0;
    const int pixelSize = fitted ? cache_.rendered.style.pixelSize : Pixels(float(fontSize), ppu);
    const FontFace& face = Rasterizer().Face(font, bold, pixelSize);
    const std::string_view all = text;
    const float before = float(face.Measure(all.substr(0, std::min(byteCount, all.size())))) / ppu;
    // Free width beside the text, negative when it overflows. In a 200 wide label with 80 of text,
    // 30 of it before the offset, centring gives 60 + 30 = 90 and right alignment 120 + 30 = 150.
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
    // Stored before the early return, so OffsetAfter has the current scale for an empty label too.
    if (pixelsPerUnit > 0) cache_.pixelsPerUnit = pixelsPerUnit;
    if (text.empty() || pixelsPerUnit <= 0) return;
    TextRasterizer& rasterizer = Rasterizer();
    Key key{text, StyleAt(Pixels(float(fontSize), pixelsPerUnit)),
            Pixels(rect.width, pixelsPerUnit), Pixels(rect.height, pixelsPerUnit)};
    // The chosen size replaces fontSize's in the key, so changed limits cause a redraw only if
    // they pick another size.
    if (resizeTextForBestFit) {
        key.style.pixelSize =
            rasterizer.BestFitSize(text, key.style, key.boxWidth, key.boxHeight,
                                   Pixels(float(resizeTextMinSize), pixelsPerUnit),
                                   Pixels(float(resizeTextMaxSize), pixelsPerUnit));
    }
    key.clip = OnScreenPart(mesh, rect, pixelsPerUnit, key.boxWidth, key.boxHeight);
    if (!(key == cache_.rendered)) {
        const RenderedText rendered =
            rasterizer.Render(text, key.style, key.boxWidth, key.boxHeight, key.clip);
        cache_.width = rendered.bitmap.width;
        cache_.height = rendered.bitmap.height;
        // At four bytes a pixel the limit is 65536 pixels, say 256 by 256.
        if (rendered.bitmap.rgba.size() >= kPiecesTextBytes) {
            // Clearing the texture also steers the drawing below to the pieces.
            cache_.texture = cache_.colourTexture = nullptr;
            CutIntoPieces(rendered.bitmap, key);
        } else {
            cache_.pieces.clear();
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
        }
        cache_.offsetX = rendered.offsetX;
        cache_.offsetY = rendered.offsetY;
        // Moved only now, since the render call and CutIntoPieces still read it.
        cache_.rendered = std::move(key);
        ++cache_.renderCount;
    }
    if (cache_.width <= 0 || cache_.height <= 0) return;
    // The offsets run from the box's top-left corner to the bitmap's, y down, hence the minus for
    // top.
    const float left = rect.x + float(cache_.offsetX) / pixelsPerUnit;
    const float top = rect.y + rect.height - float(cache_.offsetY) / pixelsPerUnit;
    RgbaColor untinted = DrawColor();
    // Only the colours go to white; alpha stays, so emoji fade with the label.
    untinted.r = untinted.g = untinted.b = 255;
    const float w = float(cache_.width) / pixelsPerUnit, h = float(cache_.height) / pixelsPerUnit;
    if (!cache_.texture) {
        for (const Piece& piece : cache_.pieces) {
            const float x = left + float(piece.at.x) / pixelsPerUnit;
            // Piece rows count down from the bitmap's top: with top 100 and 2 pixels per unit, a
            // piece at y 10 and 30 high has its lower edge at 100 - 40 / 2 = 80.
            const float y = top - float(piece.at.y + piece.at.height) / pixelsPerUnit;
            mesh.AddQuadPart(piece.texture.get(), {left, top - h, w, h},
                             {x, y, float(piece.at.width) / pixelsPerUnit,
                              float(piece.at.height) / pixelsPerUnit},
                             piece.colour ? untinted : DrawColor());
        }
        return;
    }
    mesh.AddQuad(cache_.texture.get(), {left, top - h, w, h}, {0, 0, 1, 1}, DrawColor());
    if (cache_.colourTexture)
        mesh.AddQuad(cache_.colourTexture.get(), {left, top - h, w, h}, {0, 0, 1, 1}, untinted);
}

// The letters first, then the emoji over them; each piece drawn once more
// only should the host lose it.
void Text::CutIntoPieces(const UiBitmap& bitmap, const Key& key) {
    cache_.pieces.clear();
    for (const bool colour : {false, true}) {
        const std::vector<uint8_t>& plane = colour ? bitmap.colour : bitmap.rgba;
        for (const TextPiece& at : InkPieces(plane, bitmap.width, bitmap.height)) {
            // Captures copies and not the label, because the callback can run after the text has
            // changed or the label is gone.
            auto again = [text = text, style = key.style, w = key.boxWidth, h = key.boxHeight,
                          clip = key.clip, at, colour] {
                const UiBitmap drawn = Rasterizer().Render(text, style, w, h, clip).bitmap;
                const std::vector<uint8_t>& pixels = colour ? drawn.colour : drawn.rgba;
                // If the new drawing came out smaller, the piece could lie outside it; no bytes
                // are returned then.
                if (pixels.empty() || at.x + at.width > drawn.width ||
                    at.y + at.height > drawn.height)
                    return std::vector<uint8_t>{};
                return PieceBytes(pixels, drawn.width, at);
            };
            cache_.pieces.push_back({SharedPieceTexture(PieceBytes(plane, bitmap.width, at),
                                                        at.width, at.height, std::move(again)),
                                     at, colour});
        }
    }
}

}  // namespace engine
