/*
 * Turns the page's stickers into one small transparent picture and stores it at each save.
 * LookOfStickers renders every sticker and works out its place, DrawKept draws the looks gathered
 * so far and drops them, and DrawLooks draws the rest and hands the picture out. Looks are drawn
 * in the order they were read, across batches too, so later stickers cover earlier ones.
 */
#include "stickers/StickerPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/ArtworkStore.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "stickers/Sticker.h"
#include "stickers/StickerManager.h"

namespace stickers {

namespace {

// The premultiplied colour of `image` at (x, y) in pixel units, pixel centres
// at .5, clear outside.
void Sample(const engine::RgbaImage& image, float x, float y, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0;
    // Shifted so that whole numbers are pixel centres. x = 0.25 gives fx = -0.25, x0 = -1 and tx =
    // 0.75: pixel 0 weighs 0.75 and the clear outside 0.25, which softens the edge. A plain int
    // cast would round -0.25 to 0 and make tx negative.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - float(x0), ty = fy - float(y0);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int sx = x0 + dx, sy = y0 + dy;
            if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
            const float w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const uint8_t* p = &image.pixels[(size_t(sy) * size_t(image.width) + size_t(sx)) * 4];
            // Weighting colour by alpha keeps the colour of clear pixels from bleeding into the
            // edges.
            const float a = float(p[3]) / 255 * w;
            out[0] += float(p[0]) * a, out[1] += float(p[1]) * a, out[2] += float(p[2]) * a;
            out[3] += a;
        }
}

}  // namespace

void DrawTurned(engine::RgbaImage& target, const engine::RgbaImage& sticker, float x, float y,
                float degrees, float scale) {
    // Written as !(scale > 0) so that NaN is refused too; the size check keeps Sample's indexing
    // inside the pixels.
    if (sticker.width <= 0 || sticker.height <= 0 || !(scale > 0) ||
        sticker.pixels.size() != size_t(sticker.width) * size_t(sticker.height) * 4)
        return;
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(r), sn = std::sin(r);
    const float hw = float(sticker.width) / 2, hh = float(sticker.height) / 2;
    // Half the upright box around the turned sticker, plus a pixel: 4 x 2 turned by 90 degrees
    // reaches 2 sideways and 3 up and down.
    const float reach = (std::abs(hw * cs) + std::abs(hh * sn)) * scale + 1,
                reachY = (std::abs(hw * sn) + std::abs(hh * cs)) * scale + 1;
    // Clamped to the target, so a sticker hanging over the page's edge is cropped.
    const int left = std::max(0, int(std::floor(x - reach))),
              right = std::min(target.width, int(std::ceil(x + reach)));
    const int bottom = std::max(0, int(std::floor(y - reachY))),
              top = std::min(target.height, int(std::ceil(y + reachY)));
    for (int ty = bottom; ty < top; ++ty)
        for (int tx = left; tx < right; ++tx) {
            // The target pixel's centre, turned back into the sticker.
            const float px = (float(tx) + 0.5f - x) / scale, py = (float(ty) + 0.5f - y) / scale;
            // The inverse turn: at 90 degrees a pixel one above the middle lands one to the right
            // of the sticker's middle.
            const float sx = px * cs + py * sn + hw, sy = -px * sn + py * cs + hh;
            float s[4];
            Sample(sticker, sx, sy, s);
            // Also keeps the division by alpha below from meeting zero.
            if (s[3] <= 0) continue;
            uint8_t* p = &target.pixels[(size_t(ty) * size_t(target.width) + size_t(tx)) * 4];
            // The target holds plain colour and the sample premultiplied, hence the division by
            // alpha. A half-clear sample over an empty pixel gives below = 0 and alpha = 0.5, so
            // its colour returns to full strength.
            const float below = float(p[3]) / 255 * (1 - s[3]), alpha = s[3] + below;
            for (int i = 0; i < 3; ++i)
                p[i] =
                    uint8_t(std::clamp((s[i] + float(p[i]) * below) / alpha, 0.0f, 255.0f) + 0.5f);
            p[3] = uint8_t(std::clamp(alpha * 255, 0.0f, 255.0f) + 0.5f);
        }
}

namespace {

void DrawKept(StickerLooks& looks) {
    // Made once, even with no looks, so the result is a clear picture at least; later batches draw
    // over it.
    if (looks.drawn.pixels.empty())
        looks.drawn = {looks.width, looks.height,
                       std::vector<uint8_t>(size_t(looks.width) * size_t(looks.height) * 4, 0)};
    for (const StickerLooks::Look& look : looks.stickers)
        DrawTurned(looks.drawn, look.image, look.x, look.y, look.degrees);
    looks.stickers.clear();
}

}  // namespace

StickerLooks LookOfStickers(int pageWidth, int pageHeight, int shrink, size_t keepBytes) {
    StickerLooks looks;
    looks.width = std::max(1, pageWidth / std::max(shrink, 1));
    looks.height = std::max(1, pageHeight / std::max(shrink, 1));
    // Taken from the rounded width, not from 1 / shrink: a page 10 wide shrunk by 4 is 2 wide, at
    // scale 0.2.
    const float scale = float(looks.width) / float(std::max(pageWidth, 1));
    size_t kept = 0;
    for (StickerManager* kind : StickerManager::Kinds())
        for (const Sticker* sticker : kind->AllStickers()) {
            engine::RgbaImage look = sticker->Appearance(scale);
            if (look.pixels.empty()) continue;
            // Counted before the look is moved away, which would leave nothing to count.
            kept += look.pixels.size();
            const engine::Vector2 at =
                engine::RectTransform::Of(sticker->gameObject()).anchoredPosition;
            // From the page's middle to the picture's corner: (-16, 8) on a 64 x 40 page at scale
            // 0.25 lies at (4, 7).
            looks.stickers.push_back({std::move(look), (float(pageWidth) / 2 + at.x) * scale,
                                      (float(pageHeight) / 2 + at.y) * scale,
                                      sticker->transform().localRotation});
            if (kept > keepBytes) {
                DrawKept(looks);
                kept = 0;
            }
        }
    return looks;
}

engine::RgbaImage DrawLooks(StickerLooks looks) {
    // Draws whatever stayed under the byte limit.
    DrawKept(looks);
    return std::move(looks.drawn);
}

engine::RgbaImage DrawStickers(int pageWidth, int pageHeight, int shrink) {
    // Each sticker drawn as soon as it is made: one look held at a time.
    return DrawLooks(LookOfStickers(pageWidth, pageHeight, shrink, 0));
}

void StickerPicture::Save() {
    const std::optional<std::string> key =
        StickerManager::artworkKey ? StickerManager::artworkKey() : std::nullopt;
    const gravlin_Tintwell::Tintwell* page = canvas.get();
    // Without a key or a page the stored picture is left as it was.
    if (!key || !page) return;
    size_t count = 0;
    for (StickerManager* kind : StickerManager::Kinds()) count += kind->StickerCount();
    const std::string pictureKey = artwork::StickerPictureKey(*key);
    if (count == 0) {
        // Otherwise the menu would go on showing stickers that have been removed.
        engine::Prefs::DeleteKey(pictureKey);
        return;
    }
    engine::RgbaImage picture =
        DrawStickers(page->texWidth, page->texHeight, kStickerPictureShrink);
    auto texture = engine::Texture2D::Create(0, 0, pictureKey);
    texture->Adopt(picture.width, picture.height, std::move(picture.pixels));
    artwork::StoreImageText(pictureKey, std::move(texture));
}

}  // namespace stickers
