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
    int indexImage = 0;

    // The picture is clamp(value, 32, 400) picture pixels square.
    void CallBackSlider(float value);
    // Handles grow with the picture on the screen: clamp(side / 5, 10, 25).
    float HandleSide(float unitsPerPixel) const override;
    void SetPicture(int index, const std::vector<engine::TextureHandle>& pictures);

    float SizeValue() const override;
    void Resize(float value) override { CallBackSlider(value); }

    ImageStickerValues Read() const;
    void Apply(const ImageStickerValues& values,
               const std::vector<engine::TextureHandle>& pictures);

    void VisitRefs(engine::RefVisitor& v) override { v(image); }
};

}  // namespace stickers
