#include "stickers/EditImage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "stickers/StickerUnits.h"

namespace stickers {

void EditImage::CallBackSlider(float value) {
    const float side = std::clamp(value, 2 * kMinStickerSize, kMaxStickerSize);
    engine::RectTransform::Of(gameObject()).sizeDelta = {side, side};
}

float EditImage::HandleSide(float unitsPerPixel) const {
    return std::clamp(SizeValue() * unitsPerPixel / 5, 10.0f, 25.0f);
}

float EditImage::SizeValue() const {
    return engine::RectTransform::Of(gameObject()).sizeDelta.x;
}

void EditImage::SetPicture(int index, const std::vector<engine::TextureHandle>& pictures) {
    if (index < 0 || size_t(index) >= pictures.size()) index = 0;
    indexImage = index;
    if (image && !pictures.empty()) image->texture = pictures[size_t(index)];
}

ImageStickerValues EditImage::Read() const {
    const engine::Vector2 at = engine::RectTransform::Of(gameObject()).anchoredPosition;
    return {at.x, at.y, StoredAngle(transform().localRotation), indexImage};
}

void EditImage::Apply(const ImageStickerValues& v,
                      const std::vector<engine::TextureHandle>& pictures) {
    engine::RectTransform::Of(gameObject()).anchoredPosition = {v.x, v.y};
    transform().localRotation = v.rotation;
    SetPicture(v.imageIndex, pictures);
}

}  // namespace stickers
