#include "canvas/StampBrush.h"

#include <cstring>
#include <string>
#include <utility>

#include "canvas/Blend.h"
#include "canvas/CanvasGuard.h"

namespace gravlin_Tintwell {
namespace {

void WriteStampPixel(CanvasModel& c, uint8_t* old, const uint8_t* stamp) {
    const Color32 paint = c.paintColor;
    if (!c.useAdditiveColors) {
        if (!c.overrideCustomBrushColor) {
            std::memcpy(old, stamp, 4);
            return;
        }
        const float t = c.brushAlphaLerpVal;
        old[0] = ByteLerp(old[0], paint.r, t);
        old[1] = ByteLerp(old[1], paint.g, t);
        old[2] = ByteLerp(old[2], paint.b, t);
        // Tinting blends only the colour; alpha is taken from the stamp unchanged.
        old[3] = stamp[3];
        return;
    }
    // The factor is stored in the model and outlasts this pixel: strength 1 and stamp alpha 50
    // leave 0.5 there, which later blends use while useCustomBrushAlpha is off.
    if (c.useCustomBrushAlpha) c.brushAlphaLerpVal = c.brushAlphaStrength * float(stamp[3]) * 0.01f;
    const float t = c.brushAlphaLerpVal;
    const bool tint = c.overrideCustomBrushColor;
    old[0] = ByteLerp(old[0], tint ? paint.r : stamp[0], t);
    old[1] = ByteLerp(old[1], tint ? paint.g : stamp[1], t);
    old[2] = ByteLerp(old[2], tint ? paint.b : stamp[2], t);
    // Alpha moves towards the paint's alpha even when the colour comes from the stamp.
    old[3] = ByteLerp(old[3], paint.a, t);
}

}  // namespace

bool unchecked::CanDrawStamp(const CanvasModel& c, std::string_view operation) {
    if (!CanvasBuffersReady(c, operation, GuardNeeds::PixelsAndLock)) return false;
    // Taken as 64 bits so the byte count cannot overflow int. Sizes must be positive, or a 0 x 0
    // stamp would match empty bytes.
    const int64_t w = c.customBrushWidth, h = c.customBrushHeight;
    if (w <= 0 || h <= 0 || c.customBrushBytes.size() != size_t(w * h * 4)) {
        WarnSkipped(operation, "no stamp loaded");
        return false;
    }
    if (w > c.texWidth || h > c.texHeight) {
        WarnSkipped(operation, "the stamp is larger than the canvas");
        return false;
    }
    return true;
}

namespace {

// The stamp's start column and row, kept inside the canvas (row 1 at the lowest).
std::pair<int64_t, int64_t> StampStart(const CanvasModel& c, int px, int py) {
    const int64_t width = c.customBrushWidth, height = c.customBrushHeight;
    const int64_t half = c.customBrushWidthHalf;
    int64_t sx = int64_t(px) - half;
    if (sx < 0)
        sx = 0;
    else if (sx + width >= c.texWidth)
        sx = c.texWidthMinusCustomBrushWidth;
    int64_t sy = int64_t(py) - half;  // the half width serves both axes
    if (sy < 1)
        sy = 1;
    else if (sy + height >= c.texHeight)
        sy = c.texHeightMinusCustomBrushHeight;
    return {sx, sy};
}

// The rule pixel by pixel: the reference of the faster walk below.
bool DrawCustomBrushLiteralWalk(CanvasModel& c, int px, int py) {
    const int64_t width = c.customBrushWidth, height = c.customBrushHeight;
    const int64_t texWidth = c.texWidth;
    const auto [sx, sy] = StampStart(c, px, py);

    uint8_t* pixels = c.pixels.data();
    const int64_t end = int64_t(c.pixels.size());
    const uint8_t* stamp = c.customBrushBytes.data();
    bool clipped = false;
    int64_t p = (sy * texWidth + sx) * 4;
    for (int64_t r = 0; r < height; ++r) {
        c.WillChangeLinear(p / 4, width);
        for (int64_t col = 0; col < width; ++col, p += 4) {
            const uint8_t* source = stamp + (r * width + col) * 4;
            if (source[3] == 0) continue;
            if (p < 0 || p + 4 > end) {
                clipped = true;
                continue;
            }
            if (c.useLockArea && c.lockMaskPixels[size_t(p)] != 1) continue;
            WriteStampPixel(c, pixels + p, source);
        }
        // Later rows restart one row lower and one pixel right of where the
        // row index suggests; stamps have always been placed this way.
        const int64_t row = sy == 0 ? 1 : sy + r;
        p = (row * texWidth + sx) * 4 + 4;
    }
    return clipped;
}

}  // namespace

bool unchecked::DrawCustomBrush(CanvasModel& c, int px, int py) {
    const int64_t width = c.customBrushWidth, height = c.customBrushHeight;
    const int64_t texWidth = c.texWidth;
    const auto [sx, sy] = StampStart(c, px, py);

    // The same walk as the rule, with what the pixels cannot change read once:
    // a whole row inside the buffer skips the per-pixel bounds test, and the
    // two plain write modes skip the general writer (the blending one stores
    // brushAlphaLerpVal per pixel, so it keeps it).
    uint8_t* pixels = c.pixels.data();
    const int64_t end = int64_t(c.pixels.size());
    const uint8_t* stamp = c.customBrushBytes.data();
    const uint8_t* lock = c.useLockArea ? c.lockMaskPixels.data() : nullptr;
    const bool copy = !c.useAdditiveColors && !c.overrideCustomBrushColor;
    const bool tint = !c.useAdditiveColors && c.overrideCustomBrushColor;
    const Color32 paint = c.paintColor;
    const float t = c.brushAlphaLerpVal;
    bool clipped = false;
    int64_t p = (sy * texWidth + sx) * 4;
    for (int64_t r = 0; r < height; ++r) {
        c.WillChangeLinear(p / 4, width);
        const bool rowInside = p >= 0 && p + width * 4 <= end;
        const uint8_t* source = stamp + r * width * 4;
        for (int64_t col = 0; col < width; ++col, p += 4, source += 4) {
            if (source[3] == 0) continue;
            if (!rowInside && (p < 0 || p + 4 > end)) {
                clipped = true;
                continue;
            }
            if (lock && lock[p] != 1) continue;
            uint8_t* old = pixels + p;
            if (copy) {
                std::memcpy(old, source, 4);
            } else if (tint) {
                old[0] = ByteLerp(old[0], paint.r, t);
                old[1] = ByteLerp(old[1], paint.g, t);
                old[2] = ByteLerp(old[2], paint.b, t);
                old[3] = source[3];
            } else {
                WriteStampPixel(c, old, source);
            }
        }
        // Later rows restart one row lower and one pixel right of where the
        // row index suggests; stamps have always been placed this way.
        const int64_t row = sy == 0 ? 1 : sy + r;
        p = (row * texWidth + sx) * 4 + 4;
    }
    return clipped;
}

void DrawCustomBrush(CanvasModel& c, int px, int py) {
    if (!unchecked::CanDrawStamp(c, "DrawCustomBrush")) return;
    if (unchecked::DrawCustomBrush(c, px, py)) WarnSkipped("DrawCustomBrush", kStampClippedReason);
}

void DrawCustomBrushLiteral(CanvasModel& c, int px, int py) {
    if (!unchecked::CanDrawStamp(c, "DrawCustomBrush")) return;
    if (DrawCustomBrushLiteralWalk(c, px, py)) WarnSkipped("DrawCustomBrush", kStampClippedReason);
}

void ReadCurrentCustomBrush(CanvasModel& c, const std::vector<PixelBuffer>& customBrushes) {
    // Both refusals come before the first assignment, so the stamp loaded earlier stays usable.
    if (c.selectedBrush < 0 || size_t(c.selectedBrush) >= customBrushes.size()) {
        WarnSkipped("ReadCurrentCustomBrush",
                    "selectedBrush " + std::to_string(c.selectedBrush) + " is out of range");
        return;
    }
    const PixelBuffer& image = customBrushes[size_t(c.selectedBrush)];
    if (!IsWholeImage(image)) {
        WarnSkipped("ReadCurrentCustomBrush", "the stamp image is empty or malformed");
        return;
    }
    c.customBrushWidth = image.width;
    c.customBrushHeight = image.height;
    c.customBrushBytes = image.bytes;
    // Rounds down: width 5 gives 2, width 1 gives 0.
    c.customBrushWidthHalf = int(float(image.width) * 0.5f);
    c.texWidthMinusCustomBrushWidth = c.texWidth - image.width;
    c.texHeightMinusCustomBrushHeight = c.texHeight - image.height;
}

}  // namespace gravlin_Tintwell
