#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "stickers/Sticker.h"
#include "stickers/StickerValues.h"

namespace stickers {

// One picture sticker: one of the sticker pictures, moved, turned and resized.
class EditImage final : public engine::ComponentOf<EditImage, Sticker> {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> deleteButton, allowButton;
    int indexImage = 0;
    float handleSize = 25;

    // The picture is clamp(value, 20, 250) square, its handle buttons
    // clamp(value / 5, 10, 25).
    void CallBackSlider(float value);
    void SetPicture(int index, const std::vector<engine::TextureHandle>& pictures);

    float SizeValue() const override;
    void Resize(float value) override { CallBackSlider(value); }

    ImageStickerValues Read() const;
    void Apply(const ImageStickerValues& values,
               const std::vector<engine::TextureHandle>& pictures);

    void VisitRefs(engine::RefVisitor& v) override {
        Sticker::VisitRefs(v);
        v(image);
        v(deleteButton);
        v(allowButton);
    }
};

}  // namespace stickers
