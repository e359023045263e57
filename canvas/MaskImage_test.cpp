/*
 * Tests how a mask image becomes the mask layer: the byte round trip, the plain copy, the
 * smoothing that clears pixels near thin ones, and the refusal of a wrong size. The image tests
 * build on an opaque picture whose colours encode the pixel position, read into a canvas that has
 * little more than its size set.
 */
#include "canvas/MaskImage.h"

#include <gtest/gtest.h>

#include "canvas/CanvasTesting_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;

// Worked out with exact rational rounding: byte / 255 rounded to float, times
// 255 rounded to float, never falls below the byte, so every byte survives.
TEST(ReadMaskImage, EveryChannelByteSurvivesTheFloatRoundTrip) {
    for (int b = 0; b < 256; ++b) EXPECT_EQ(MaskChannelRoundTrip(uint8_t(b)), b) << b;
}

// Red and green hold x and y, so a pixel that lands in the wrong place shows up as a wrong colour.
PixelBuffer Opaque(int w, int h) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Set(x, y, {uint8_t(x), uint8_t(y), 9, 255});
    return p;
}

CanvasModel SizedCanvas(int w, int h, bool smooth) {
    CanvasModel c;
    c.texWidth = w, c.texHeight = h;
    c.smoothenMaskEdges = smooth;
    return c;
}

TEST(ReadMaskImage, CopiesTheImageWithoutSmoothing) {
    PixelBuffer mask = Opaque(4, 3);
    // Colour under zero alpha must survive when smoothing is off.
    mask.Set(1, 1, {5, 6, 7, 0});
    CanvasModel c = SizedCanvas(4, 3, false);
    ASSERT_TRUE(ReadMaskImage(c, mask));
    EXPECT_EQ(c.maskPixels, mask.bytes);
}

TEST(ReadMaskImage, SmoothingClearsOpaquePixelsNearThinOnes) {
    struct Case {
        const char* name;
        int holeX, holeY;
        uint8_t holeAlpha;
        uint8_t threshold;
        bool erodes;
    };
    // With threshold 128 the limit is 255 - 128 = 127 and the comparison is strict, so alpha 126
    // counts as thin and 127 does not. The corner hole reaches only the 3 x 3 block that lies
    // inside the image.
    const Case cases[] = {
        {"transparent hole", 6, 5, 0, 128, true},
        {"alpha below 255 - threshold", 6, 5, 126, 128, true},
        {"alpha at 255 - threshold", 6, 5, 127, 128, false},
        {"hole in the corner", 0, 0, 0, 128, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelBuffer mask = Opaque(12, 10);
        // The hole has a colour of its own so that the test can see it kept at alpha 0: smoothing
        // clears only pixels with alpha above 0.
        const Color32 hole{50, 60, 70, c.holeAlpha};
        mask.Set(c.holeX, c.holeY, hole);
        CanvasModel canvas = SizedCanvas(12, 10, true);
        canvas.paintThreshold = c.threshold;
        ASSERT_TRUE(ReadMaskImage(canvas, mask));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool within = std::abs(x - c.holeX) <= 2 && std::abs(y - c.holeY) <= 2;
                // the hole itself is cleared too when its alpha is above 0
                const Color32 expected =
                    c.erodes && within && !(x == c.holeX && y == c.holeY && c.holeAlpha == 0)
                        ? Color32{0, 0, 0, 0}
                        : mask.Get(x, y);
                ASSERT_EQ(PixelAt(canvas.maskPixels, 12, x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(ReadMaskImage, NeighboursPastTheEdgeReadTheEdgePixel) {
    // With transparent padding the whole border would be cleared.
    CanvasModel c = SizedCanvas(8, 8, true);
    // Alpha 255 is never below 255 - paintThreshold, whatever the threshold, so only neighbours
    // read from outside the image could clear anything here.
    const PixelBuffer mask = Opaque(8, 8);
    ASSERT_TRUE(ReadMaskImage(c, mask));
    EXPECT_EQ(c.maskPixels, mask.bytes);
}

TEST(ReadMaskImage, RefusesAnImageOfAnotherSize) {
    CanvasModel c = SizedCanvas(8, 8, false);
    // A recognisable old layer: ReadMaskImage releases the old layer before it builds the new one,
    // so the size check has to come earlier still for these bytes to survive.
    c.maskPixels = {1, 2, 3, 4};
    engine::LogCapture log;
    EXPECT_FALSE(ReadMaskImage(c, Opaque(8, 7)));
    EXPECT_FALSE(ReadMaskImage(c, PixelBuffer()));
    EXPECT_EQ(c.maskPixels, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "ReadMaskImage skipped: the mask image is not texWidth x texHeight",
                  "ReadMaskImage skipped: the mask image is not texWidth x texHeight"}));
}

}  // namespace
}  // namespace gravlin_Tintwell
