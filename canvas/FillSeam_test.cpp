// How a bucket fill looks along an anti-aliased outline: the fill stops where
// the line's alpha passes the threshold, and whatever the line leaves
// uncovered beyond that shows the unpainted artwork through it. A page drawn
// with an opaque core and a fringe no more opaque than the threshold shows no
// light seam; a fringe that runs through all alpha values does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Composite.h"
#include "canvas/FloodFill.h"

namespace gravlin_Tintwell {
namespace {

constexpr int kSize = 64;
constexpr float kCentre = 31.5f, kRadius = 20.0f, kHalfWidth = 2.0f, kFalloff = 1.5f;

float DistanceFromCentre(int x, int y) {
    return std::hypot(x + 0.5f - kCentre, y + 0.5f - kCentre);
}

// A black ring on a transparent page; fringeAlpha is the alpha where the
// fringe meets the core.
std::vector<uint8_t> RingPage(int fringeAlpha) {
    std::vector<uint8_t> mask(size_t(kSize) * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fromLine = std::abs(DistanceFromCentre(x, y) - kRadius);
            const float ramp =
                std::clamp((kHalfWidth + kFalloff - fromLine) / kFalloff, 0.0f, 1.0f);
            const int alpha = fromLine <= kHalfWidth ? 255 : int(std::lround(ramp * fringeAlpha));
            mask[(size_t(y) * kSize + x) * 4 + 3] = uint8_t(alpha);
        }
    }
    return mask;
}

int Luma(const uint8_t* p) {
    return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
}

// Composited pixels inside the ring, on or beside the line, lighter than the
// paint and than the line.
int LightSeamPixels(const std::vector<uint8_t>& page, Color32 paint) {
    CanvasModel c;
    c.texWidth = c.texHeight = kSize;
    c.pixels.assign(c.BufferBytes(), 255);
    c.maskPixels = page;
    c.paintColor = paint;
    c.useThreshold = c.useMaskLayerOnly = true;
    // As the app leaves it at every level: no switch turns it off, so only
    // where the tap lands keeps the fill off the line (FillUnderFinger).
    c.canDrawOnBlack = true;
    CallFloodFill(c, kSize / 2, kSize / 2);
    std::vector<uint8_t> shown;
    CompositeMaskOverPaint(c.pixels, c.maskPixels, shown);

    const uint8_t paintBytes[4] = {paint.r, paint.g, paint.b, paint.a}, line[4] = {0, 0, 0, 255};
    auto alphaAt = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= kSize || y >= kSize) ? 0
                                                            : page[(size_t(y) * kSize + x) * 4 + 3];
    };
    int seams = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (DistanceFromCentre(x, y) >= kRadius) continue;
            const bool nearLine = alphaAt(x, y) || alphaAt(x + 1, y) || alphaAt(x - 1, y) ||
                                  alphaAt(x, y + 1) || alphaAt(x, y - 1);
            const int luma = Luma(&shown[(size_t(y) * kSize + x) * 4]);
            if (nearLine && luma > Luma(paintBytes) && luma > Luma(line)) ++seams;
        }
    }
    return seams;
}

TEST(FillSeam, APageWithAFringeWithinTheThresholdShowsNoLightSeam) {
    const std::vector<uint8_t> page = RingPage(128);
    for (Color32 paint : {Color32{0, 0, 160, 255}, Color32{255, 0, 0, 255},
                          Color32{40, 40, 40, 255}, Color32{255, 230, 0, 255}}) {
        SCOPED_TRACE(std::to_string(paint.r) + "," + std::to_string(paint.g) + "," +
                     std::to_string(paint.b));
        EXPECT_EQ(LightSeamPixels(page, paint), 0);
    }
}

TEST(FillSeam, AFringeThroughEveryAlphaShowsASeamUnderDarkPaint) {
    EXPECT_GT(LightSeamPixels(RingPage(255), {0, 0, 160, 255}), 0);
}

}  // namespace
}  // namespace gravlin_Tintwell
