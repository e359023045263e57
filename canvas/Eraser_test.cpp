/*
 * Checks both erasers on a 6 x 6 blue canvas with a brush of size 1, by listing the pixels that
 * turned red. One ignores the lock mask and the other obeys it.
 */
#include "canvas/Eraser.h"

#include <gtest/gtest.h>

#include "canvas/CanvasTesting_test.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

using namespace testing;
using Pixels = std::vector<std::pair<int, int>>;

TEST(EraseWithImage, RestoresTheClearingImageEvenWhereLocked) {
    CanvasModel m = MakeCanvas(6, 6, kBlue, 1);
    m.clearPixels.resize(m.BufferBytes());
    Fill(m.clearPixels, kRed);
    m.useLockArea = true;
    m.lockMaskPixels.assign(m.BufferBytes(), 0);
    EraseWithImage(m, 2, 2);
    // (1, 1) stays blue: it lies at dx = dy = -1, and 1 + 1 is more than the squared radius 1.
    EXPECT_EQ(PixelsOf(m, kRed), (Pixels{{2, 1}, {1, 2}, {2, 2}}));
}

TEST(EraseWithImage, NeedsAClearingImageOfTheCanvasSize) {
    CanvasModel m = MakeCanvas(6, 6, kBlue, 1);
    m.clearPixels.assign(16, 0);
    const auto before = m.pixels;
    engine::LogCapture log;
    EraseWithImage(m, 2, 2);
    EXPECT_EQ(m.pixels, before);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "EraseWithImage skipped: clearPixels do not match texWidth x texHeight"});
}

TEST(EraseWithBackgroundColor, PaintsClearColorThroughTheLockAndKeepsPaintColor) {
    CanvasModel m = MakeCanvas(6, 6, kBlue, 1);
    m.paintColor = kBlack;
    m.clearColor = kRed;
    m.useLockArea = true;
    m.lockMaskPixels.assign(m.BufferBytes(), 1);
    // Only the pixel's first byte is cleared, at (1 * 6 + 2) * 4 = 32; that is enough to lock it.
    m.lockMaskPixels[(1 * 6 + 2) * 4] = 0;  // (2, 1) locked
    EraseWithBackgroundColor(m, 2, 2);
    EXPECT_EQ(PixelsOf(m, kRed), (Pixels{{1, 2}, {2, 2}}));
    // The colour swapped in for the dab must be gone again once the call returns.
    EXPECT_EQ(m.paintColor, kBlack);
}

}  // namespace
}  // namespace gravlin_Tintwell
