/*
 * Paints rounded-corner and circle textures on demand and uploads UI bitmaps into textures. The
 * two shape functions clamp the size they are given, then hand Cached their own static map and a
 * painter; Cached paints and uploads through LoadBitmap on the first request for a size and
 * returns the kept texture after that.
 */
#include "engine/ui/ShapeTextures.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/ui/ShapeImages.h"

namespace engine {
namespace {

constexpr int kMaxShapePixels = 512;
constexpr RgbaColor kWhite{255, 255, 255, 255};

Texture2D& Cached(std::map<int, TextureHandle>& cache, int size, UiBitmap (*make)(int)) {
    auto& slot = cache[size];
    if (!slot) {
        // The 1 by 1 size is a placeholder: LoadBitmap resizes the texture to the painted shape.
        slot = Texture2D::Create(1, 1, "UiShape");
        slot->SetWrap(WrapMode::Clamp);
        LoadBitmap(*slot, make(size));
    }
    return *slot;
}

}  // namespace

void LoadBitmap(Texture2D& texture, const UiBitmap& bitmap) {
    if (texture.Width() != bitmap.width || texture.Height() != bitmap.height)
        texture.Reinitialize(bitmap.width, bitmap.height);
    if (texture.Width() != bitmap.width || texture.Height() != bitmap.height) return;  // refused
    std::span<uint8_t> out = texture.MutableRawData();
    const size_t row = size_t(bitmap.width) * 4;
    // Turns the rows over: of three, source row 0 lands in row 2.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&out[size_t(bitmap.height - 1 - y) * row], &bitmap.rgba[size_t(y) * row], row);
    texture.Apply();
}

Texture2D& RoundedCornerTexture(int radiusPixels) {
    static std::map<int, TextureHandle> cache;
    // Radius 8 gives an 18 pixel square; 0 is drawn as 1.
    return Cached(cache, std::clamp(radiusPixels, 1, kMaxShapePixels),
                  [](int r) { return MakeRoundedRect(2 * r + 2, 2 * r + 2, float(r), kWhite); });
}

Texture2D& CircleTexture(int diameterPixels) {
    static std::map<int, TextureHandle> cache;
    return Cached(cache, std::clamp(diameterPixels, 2, kMaxShapePixels),
                  [](int d) { return MakeCircle(d, kWhite); });
}

}  // namespace engine
