#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "stickers/Sticker.h"
#include "stickers/StickerValues.h"

namespace stickers {

// One text sticker: a label that can be moved, turned, resized, recoloured
// and re-fonted. Its stored values are those of TextStickerValues.
class EditText final : public engine::ComponentOf<EditText, Sticker> {
public:
    static constexpr const char* kPickerTitle = "Drag Here to move panel";

    engine::Ref<engine::Text> text;
    engine::Ref<engine::SceneObject> deleteButton, allowButton, colorButton;
    int indexFont = 0;
    float handleSize = 25;  // side of the drawn handle buttons

    // Handle buttons grow with the font size: clamp(size / 2, 10, 25).
    void CallBackSlider(float fontSize);
    void OnWriteText(const std::string& value);
    void SetFont(int index);
    void SetColor(engine::Color color);
    // The colour button: the screen's colour picker on the label's colour;
    // every colour tried and the one confirmed recolour the label.
    void OnChangeColor();
    void ColorFinished(engine::Color color) { SetColor(color); }

    float SizeValue() const override { return text ? float(text->fontSize) : 0; }
    void Resize(float fontSize) override;
    bool Recolour(engine::Color color) override {
        SetColor(color);
        return true;
    }

    TextStickerValues Read() const;
    void Apply(const TextStickerValues& values);

    void VisitRefs(engine::RefVisitor& v) override {
        Sticker::VisitRefs(v);
        v(text);
        v(deleteButton);
        v(allowButton);
        v(colorButton);
    }
};

}  // namespace stickers
