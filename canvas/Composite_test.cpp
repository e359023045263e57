/*
 * Checks the mask-over-paint blend on single pixels worked out by hand, and the refusal of buffers
 * that differ in size. The blend cases are rows of one table run by one loop. They use the vector
 * overload, which checks the sizes, resizes the output and hands on to the pointer overload.
 */
#include "canvas/Composite.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

TEST(Composite, BlendsTheMaskOverThePaintRoundingToNearest) {
    struct Case {
        const char* name;
        std::vector<uint8_t> paint, mask, out;
    };
    // The rows reach each branch of the blend: clear mask, opaque mask, partial mask over opaque
    // paint, and partial mask over paint that is see-through or clear.
    const Case cases[] = {
        {"transparent mask shows the paint", {10, 20, 30, 255}, {0, 0, 0, 0}, {10, 20, 30, 255}},
        {"opaque mask hides the paint", {10, 20, 30, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}},
        // 255 * 127 / 255 = 127; alpha 128 + 255 * 127 / 255 = 255.
        {"half black over white", {255, 255, 255, 255}, {0, 0, 0, 128}, {127, 127, 127, 255}},
        // red 255 * 51 / 255 = 51, blue 255 * 204 / 255 = 204.
        {"a fifth red over blue", {0, 0, 255, 255}, {255, 0, 0, 51}, {51, 0, 204, 255}},
        // 100 * 254 / 255 = 99.6 -> 100; 1 * 254 / 255 = 0.99 -> 1; 3 * 254 / 255 = 2.99 -> 3.
        {"rounds up", {100, 1, 3, 255}, {0, 0, 0, 1}, {100, 1, 3, 255}},
        // 1 * 127 / 255 = 0.498 -> 0; (200 * 128 + 10 * 127) / 255 = 105.4 -> 105.
        {"rounds down", {1, 10, 0, 255}, {0, 200, 0, 128}, {0, 105, 0, 255}},
        {"see-through paint under a clear mask",
         {10, 20, 30, 100},
         {0, 0, 0, 0},
         {10, 20, 30, 100}},
        {"a mask over clear paint is the mask alone",
         {200, 200, 200, 0},
         {0, 0, 255, 51},
         {0, 0, 255, 51}},
        // Weights: mask 128 * 255 = 32640, paint 128 * 127 = 16256, sum 48896.
        // red 255 * 16256 / 48896 = 84.8 -> 85; alpha 48896 / 255 = 191.7 -> 192.
        // Over white both give red 127 and green 63, as paint then mask would.
        {"half black over half see-through red", {255, 0, 0, 128}, {0, 0, 0, 128}, {85, 0, 0, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty, so a match also shows that the call resized it to paint's size.
        std::vector<uint8_t> out;
        CompositeMaskOverPaint(c.paint, c.mask, out);
        EXPECT_EQ(out, c.out);
    }
}

// Both inputs, 8 and 4 bytes, are whole pixels, so the mismatch alone stops the call, before the
// resize that would grow out to 8 bytes.
TEST(Composite, AMaskOfAnotherSizeLeavesTheOutputAlone) {
    std::vector<uint8_t> out = {9, 9, 9, 9};
    engine::LogCapture log;
    CompositeMaskOverPaint(std::vector<uint8_t>(8, 0), std::vector<uint8_t>(4, 0), out);
    EXPECT_EQ(out, (std::vector<uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Composite skipped: the mask layer does not match the canvas size"});
}

}  // namespace
}  // namespace gravlin_Tintwell
