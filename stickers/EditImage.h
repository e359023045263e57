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
    // The picture's opaque part: a sticker takes taps on what it shows.
    engine::Rect ShownPart() const override { return shownPart_; }
    engine::RgbaImage Appearance(float pixelsPerUnit) const override;
    void SetPicture(int index, const std::vector<engine::TextureHandle>& pictures);

    float SizeValue() const override;
    void Resize(float value) override { CallBackSlider(value); }

    ImageStickerValues Read() const;
    void Apply(const ImageStickerValues& values,
               const std::vector<engine::TextureHandle>& pictures);

    void VisitRefs(engine::RefVisitor& v) override { v(image); }

private:
    engine::Rect shownPart_{0, 0, 1, 1};
};

// The part of a picture that is not clear, as fractions of it (x, y from the
// bottom left, width, height); the whole picture when it cannot be read or
// is clear everywhere. Worked out once per picture (by name and size).
engine::Rect OpaquePart(const engine::Texture2D& picture);

}  // namespace stickers
