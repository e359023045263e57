/*
 * Fits the sticker canvas to the picture by measuring where two opposite corners of the picture
 * fall on the screen.
 */
#include "stickers/StickerSheet.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace stickers {

void StickerSheet::Apply() {
    const gravlin_Tintwell::Tintwell* picture = canvas.get();
    if (!picture || !sheet || picture->texWidth <= 0 || picture->texHeight <= 0) return;
    const float w = float(picture->texWidth), h = float(picture->texHeight);
    const engine::Vector2 origin = picture->PictureToScreen({0, 0});
    const engine::Vector2 corner = picture->PictureToScreen({w, h});
    const float scale = (corner.x - origin.x) / w;
    // Refuses NaN too, and the last good layout stays.
    if (!(scale > 0)) return;
    scale_ = scale;
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
        scaler->scaling.mode = engine::CanvasScaleMode::ConstantPixelSize;
        scaler->scaling.scaleFactor = scale;
    }
    auto& r = engine::RectTransform::Of(*sheet);
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {w, h};
    // Window pixels divided into canvas units: corners at 100 and 740 of a picture 320 wide give
    // scale 2 and a middle at 210.
    r.anchoredPosition = {(origin.x + corner.x) / 2 / scale, (origin.y + corner.y) / 2 / scale};
}

}  // namespace stickers
