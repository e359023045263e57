/*
 * Edits a text label whose words, colour, font and size live in the Text component, while position
 * and angle live in the transforms. The setters do nothing to a missing label, and the words pass
 * through CleanStickerText whether typed or restored. Changing words, font or size does not resize
 * the box here; FitToContent does that from the label's measured size, so it has to run
 * afterwards.
 */
#include "stickers/EditText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerText.h"

namespace stickers {

void EditText::FitToContent() {
    if (!text) return;
    const engine::Vector2 letters = text->PreferredSize();
    engine::RectTransform::Of(gameObject()).sizeDelta = {letters.x, letters.y};
}

engine::RgbaImage EditText::Appearance(float pixelsPerUnit) const {
    engine::TextRasterizer* rasterizer = engine::TextRasterizer::Current();
    if (!rasterizer || !text || text->text.empty()) return {};
    engine::TextStyle style;
    style.family = text->font;
    style.bold = text->bold;
    // Rounds to whole pixels and stays at 1 or more: size 30 at 1.5 pixels per unit gives 45.
    style.pixelSize = std::max(1, int(std::lround(float(text->fontSize) * pixelsPerUnit)));
    style.wrap = false;
    const engine::UiBitmap drawn = rasterizer->Render(text->text, style, 0, 0).bitmap;
    engine::RgbaImage out{drawn.width, drawn.height,
                          std::vector<uint8_t>(size_t(drawn.width) * size_t(drawn.height) * 4, 0)};
    const engine::Color c = text->color;
    const uint8_t tint[3] = {uint8_t(std::lround(c.r * 255)), uint8_t(std::lround(c.g * 255)),
                             uint8_t(std::lround(c.b * 255))};
    for (int y = 0; y < drawn.height; ++y) {
        // The bitmap's top row is the picture's last.
        uint8_t* row = &out.pixels[size_t(drawn.height - 1 - y) * size_t(drawn.width) * 4];
        for (int x = 0; x < drawn.width; ++x) {
            uint8_t* p = row + size_t(x) * 4;
            const uint8_t a = drawn.AlphaAt(x, y);
            // The tint fills clear pixels too and only alpha carries the letter shapes, so
            // smoothed edges keep the label's colour without a dark fringe.
            p[0] = tint[0], p[1] = tint[1], p[2] = tint[2], p[3] = a;
            if (drawn.colour.empty()) continue;
            // The emoji over the letters, in their own colours.
            const uint8_t* e = &drawn.colour[(size_t(y) * size_t(drawn.width) + size_t(x)) * 4];
            engine::BlendOver(p, e, e[3]);
        }
    }
    return out;
}

float EditText::HandleSide(float unitsPerPixel) const {
    // Size 40 at one unit per pixel gives 20; 12 gives 6, raised to 10, and 60 gives 30, cut to
    // 25.
    return std::clamp(SizeValue() * unitsPerPixel * 0.5f, 10.0f, 25.0f);
}

void EditText::Resize(float fontSize) {
    // The fraction is dropped, not rounded: 24.9 becomes 24.
    if (text) text->fontSize = int(fontSize);
}

void EditText::OnWriteText(const std::string& value) {
    if (text) text->text = CleanStickerText(value);
}

void EditText::SetFont(int index) {
    // An index outside kStickerFonts, such as one from stored values, selects font 0, and
    // indexFont then records 0 rather than the index asked for.
    if (index < 0 || index >= int(kStickerFonts.size())) index = 0;
    indexFont = index;
    if (text) text->font = std::string(kStickerFonts[size_t(index)]);
}

void EditText::SetColor(engine::Color color) {
    // Alpha is set to 1 whatever the caller passes, so picking or restoring a colour cannot make
    // the label see-through.
    if (text) text->color = {color.r, color.g, color.b, 1};
}

void EditText::OnChangeColor() {
    const engine::Color start = text ? text->color : engine::Color{0, 0, 0, 1};
    // Without a picker on the screen nothing opens, and nothing needs to.
    engine::ColorPicker::OpenFor(*this, start, kPickerTitle, &EditText::SetColor,
                                 &EditText::ColorFinished, false);
}

TextStickerValues EditText::Read() const {
    TextStickerValues v;
    const engine::Vector2 at = engine::RectTransform::Of(gameObject()).anchoredPosition;
    v.x = at.x;
    v.y = at.y;
    // Without a label the colour, words and size keep the defaults of TextStickerValues, while
    // position, angle and font index are still read.
    if (text) {
        v.red = text->color.r;
        v.green = text->color.g;
        v.blue = text->color.b;
        v.text = text->text;
        v.size = text->fontSize;
    }
    v.rotation = StoredAngle(transform().localRotation);
    v.fontIndex = indexFont;
    return v;
}

void EditText::Apply(const TextStickerValues& v) {
    engine::RectTransform::Of(gameObject()).anchoredPosition = {v.x, v.y};
    transform().localRotation = v.rotation;
    SetColor({v.red, v.green, v.blue, 1});
    if (text) {
        text->text = CleanStickerText(v.text);
        text->fontSize = v.size;
    }
    SetFont(v.fontIndex);
}

}  // namespace stickers
