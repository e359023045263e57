/*
 * Moves a bucket tap off an outline to the nearest open mask pixel and starts the flood fill
 * there. The search scans a square around the tap, clipped to the canvas, and keeps the closest
 * pixel with alpha 0.
 */
#include "canvas/FingerFill.h"

#include <algorithm>
#include <cmath>

#include "canvas/FloodFill.h"

namespace gravlin_Tintwell {

std::optional<std::pair<int, int>> NearestOpenMaskPixel(const CanvasModel& canvas, int x, int y,
                                                        float radius) {
    if (!canvas.InCanvas(x, y) || canvas.maskPixels.size() != canvas.BufferBytes()) return {};
    const auto alphaAt = [&](int px, int py) {
        return canvas.maskPixels[(size_t(py) * size_t(canvas.texWidth) + size_t(px)) * 4 + 3];
    };
    if (alphaAt(x, y) == 0) return std::pair{x, y};
    if (!(radius >= 1.0f)) return {};  // also NaN
    const int r = int(std::min(radius, 1024.0f));
    // Squared distances are whole numbers, so cutting off the fraction loses no pixel: radius 1.9
    // gives 3.61, then 3, which rules out a pixel 2 away (4).
    const long long limit = (long long)(double(radius) * double(radius));
    std::optional<std::pair<int, int>> best;
    long long bestDistance = limit + 1;
    for (int py = std::max(0, y - r); py <= std::min(canvas.texHeight - 1, y + r); ++py) {
        for (int px = std::max(0, x - r); px <= std::min(canvas.texWidth - 1, x + r); ++px) {
            const long long dx = px - x, dy = py - y, d = dx * dx + dy * dy;
            // The strict comparison keeps the first of equally near pixels, and it also rejects
            // the corners of the square that lie beyond the radius.
            if (d < bestDistance && alphaAt(px, py) == 0) {
                bestDistance = d;
                best = std::pair{px, py};
            }
        }
    }
    return best;
}

bool FillUnderFinger(CanvasModel& canvas, int x, int y, float radius) {
    if (!canvas.useMaskLayerOnly || canvas.maskPixels.size() != canvas.BufferBytes() ||
        !canvas.InCanvas(x, y)) {
        // The fill itself reports what is wrong with the seed or the buffers.
        CallFloodFill(canvas, x, y);
        return true;
    }
    const auto seed = NearestOpenMaskPixel(canvas, x, y, radius);
    // Returns before any fill starts, so the artwork and the last fill's lock mask stay as they
    // are.
    if (!seed) return false;
    CallFloodFill(canvas, seed->first, seed->second);
    return true;
}

}  // namespace gravlin_Tintwell
