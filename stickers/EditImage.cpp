/*
 * Keeps a picture sticker's values mostly in the scene itself: position and side length in the
 * RectTransform, the angle in the transform, and in the sticker only the picture index and the
 * opaque part. Read gathers them into ImageStickerValues and Apply puts them back through
 * SetPicture and CallBackSlider, so stored values meet the same index and size limits as live
 * edits.
 */
#include "stickers/EditImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "artwork/ArtworkThumbnail.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "stickers/StickerUnits.h"

namespace stickers {

void EditImage::CallBackSlider(float value) {
    const float side = std::clamp(value, kMinPictureSize, kMaxStickerSize);
    engine::RectTransform::Of(gameObject()).sizeDelta = {side, side};
}

engine::RgbaImage EditImage::Appearance(float pixelsPerUnit) const {
    if (!image || !image->texture) return {};
    const engine::Texture2D& picture = *image->texture;
    engine::RgbaImage source{picture.Width(), picture.Height(), picture.CopyOfPixels()};
    if (source.pixels.empty()) return {};
    // At least one pixel, however small the scale: 100 units at 0.5 pixels per unit give 50, at
    // 0.001 they give 1.
    const int side = std::max(1, int(std::lround(SizeValue() * pixelsPerUnit)));
    return artwork::ScalePicture(source, side, side);
}

float EditImage::HandleSide(float unitsPerPixel) const {
    // A side of 100 at one unit per pixel gives 20; 40 gives 8, raised to 10, and 200 gives 40,
    // cut to 25.
    return std::clamp(SizeValue() * unitsPerPixel / 5, 10.0f, 25.0f);
}

float EditImage::SizeValue() const {
    return engine::RectTransform::Of(gameObject()).sizeDelta.x;
}

void EditImage::SetPicture(int index, const std::vector<engine::TextureHandle>& pictures) {
    // An index outside the list falls back to the first picture. With an empty list the index
    // becomes 0 and the texture stays as it was.
    if (index < 0 || size_t(index) >= pictures.size()) index = 0;
    indexImage = index;
    if (image && !pictures.empty()) image->texture = pictures[size_t(index)];
    shownPart_ = image && image->texture ? OpaquePart(*image->texture) : engine::Rect{0, 0, 1, 1};
}

engine::Rect OpaquePart(const engine::Texture2D& picture) {
    static std::map<std::tuple<std::string, int, int>, engine::Rect> known;
    const auto key = std::make_tuple(picture.Name(), picture.Width(), picture.Height());
    if (auto it = known.find(key); it != known.end()) return it->second;
    const int w = picture.Width(), h = picture.Height();
    const std::vector<uint8_t> pixels = picture.CopyOfPixels();
    // Start values outside the picture let the first shown pixel set all four edges; right stays
    // -1 when none is found.
    int left = w, right = -1, bottom = h, top = -1;
    // Faint edge pixels of the drawing's shadow do not count as shown.
    constexpr uint8_t kShown = 32;
    for (int y = 0; y < h && !pixels.empty(); ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] >= kShown) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
    // The edges are inclusive, hence the + 1: columns 10 to 89 of 100 give x 0.1 and width 0.8.
    const engine::Rect part =
        right < 0
            ? engine::Rect{0, 0, 1, 1}
            : engine::Rect{float(left) / float(w), float(bottom) / float(h),
                           float(right + 1 - left) / float(w), float(top + 1 - bottom) / float(h)};
    known[key] = part;
    return part;
}

ImageStickerValues EditImage::Read() const {
    const engine::Vector2 at = engine::RectTransform::Of(gameObject()).anchoredPosition;
    return {at.x, at.y, StoredAngle(transform().localRotation), indexImage, SizeValue()};
}

void EditImage::Apply(const ImageStickerValues& v,
                      const std::vector<engine::TextureHandle>& pictures) {
    engine::RectTransform::Of(gameObject()).anchoredPosition = {v.x, v.y};
    transform().localRotation = v.rotation;
    SetPicture(v.imageIndex, pictures);
    CallBackSlider(v.size);
}

}  // namespace stickers
