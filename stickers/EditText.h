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
    int indexFont = 0;
    void OnWriteText(const std::string& value);
    void SetFont(int index);
    void SetColor(engine::Color color);
    // The colour button: the screen's colour picker on the label's colour;
    // every colour tried and the one confirmed recolour the label.
    void OnChangeColor() override;
    void ColorFinished(engine::Color color) { SetColor(color); }

    float SizeValue() const override { return text ? float(text->fontSize) : 0; }
    void Resize(float fontSize) override;
    bool Recolour(engine::Color color) override {
        SetColor(color);
        return true;
    }
    bool HasOwnColour() const override { return true; }
    // Handles grow with the font size on the screen: clamp(size / 2, 10, 25).
    float HandleSide(float unitsPerPixel) const override;
    engine::RgbaImage Appearance(float pixelsPerUnit) const override;

    TextStickerValues Read() const;
    void FitToContent() override;
    void Apply(const TextStickerValues& values);

    void VisitRefs(engine::RefVisitor& v) override { v(text); }
};

}  // namespace stickers
