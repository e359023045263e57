#include "stickers/EditText.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RectTransform.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerText.h"

namespace stickers {

void EditText::FitToContent() {
    if (!text) return;
    const engine::Vector2 letters = text->PreferredSize();
    engine::RectTransform::Of(gameObject()).sizeDelta = {letters.x, letters.y};
}

float EditText::HandleSide(float unitsPerPixel) const {
    return std::clamp(SizeValue() * unitsPerPixel * 0.5f, 10.0f, 25.0f);
}

void EditText::Resize(float fontSize) {
    if (text) text->fontSize = int(fontSize);
}

void EditText::OnWriteText(const std::string& value) {
    if (text) text->text = CleanStickerText(value);
}

void EditText::SetFont(int index) {
    if (index < 0 || index >= int(kStickerFonts.size())) index = 0;
    indexFont = index;
    if (text) text->font = std::string(kStickerFonts[size_t(index)]);
}

void EditText::SetColor(engine::Color color) {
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
