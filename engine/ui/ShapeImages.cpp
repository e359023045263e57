#include "engine/ui/ShapeImages.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Signed distance from p to a rounded box centred at the origin with half
// size (hx, hy) and corner radius r; negative inside.
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    const float qx = std::abs(px) - (hx - r), qy = std::abs(py) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return uint8_t(std::lround(float(from) + (float(to) - float(from)) * t));
}

}  // namespace

UiBitmap MakeRoundedRect(int width, int height, float radius, RgbaColor fill, float borderWidth,
                         RgbaColor border) {
    UiBitmap image(std::max(width, 0), std::max(height, 0));
    const float hx = float(image.width) / 2, hy = float(image.height) / 2;
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float d =
                RoundedBoxDistance(float(x) + 0.5f - hx, float(y) + 0.5f - hy, hx, hy, radius);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // 0 in the border band, 1 in the fill, soft across one pixel.
            const float inner =
                borderWidth > 0 ? std::clamp(-d - borderWidth + 0.5f, 0.0f, 1.0f) : 1;
            uint8_t* p = image.At(x, y);
            p[0] = Mix(border.r, fill.r, inner);
            p[1] = Mix(border.g, fill.g, inner);
            p[2] = Mix(border.b, fill.b, inner);
            const float alpha = float(Mix(border.a, fill.a, inner)) * coverage;
            p[3] = uint8_t(std::lround(alpha));
        }
    }
    return image;
}

UiBitmap MakeCircle(int diameter, RgbaColor fill, float borderWidth, RgbaColor border) {
    return MakeRoundedRect(diameter, diameter, float(diameter) / 2, fill, borderWidth, border);
}

}  // namespace engine
