/*
 * Builds the lock mask that confines a stroke to one region. CreateAreaLockMask picks a builder
 * from the switches; each builder reads the seed colour, turns it into a ToleranceTest and hands
 * that to BuildLockArea. There the input is checked, the old marks are dropped and a scanline fill
 * marks the region run by run. The measuring builder listens to the same runs and counts pixels,
 * so its area is exactly the locked one.
 */
#include "canvas/LockArea.h"

#include <algorithm>
#include <limits>

#include "canvas/SpanFill.h"

namespace gravlin_Tintwell {
namespace {

// The common frame of the builders; onSpan(y, x0, x1) sees each marked run.
template <class Test, class OnSpan>
bool BuildLockArea(CanvasModel& canvas, const std::vector<uint8_t>& source, int x, int y,
                   const Test& accepts, OnSpan&& onSpan) {
    if (!FillInputIsUsable(canvas, source, x, y)) return false;
    const size_t seedIndex = size_t(y) * size_t(canvas.texWidth) + size_t(x);
    // Has to come before LockMarks is created, because a refused seed must leave the previous lock
    // mask as it was.
    if (IsOpaqueBlack(ColorAt(source, seedIndex)) && !canvas.canDrawOnBlack) return false;
    LockMarks marks(canvas);
    // The fill paints nothing, so the source looks the same after a visit; the marks are what
    // tells visited pixels from free ones.
    const FreePixels<Test> isFree{source.data(), accepts, &marks};
    // Reports success with an empty mask and no run: a one-pixel region counts as built, not as
    // refused.
    if (!HasFreeNeighbour(canvas.texWidth, canvas.texHeight, x, y, isFree)) return true;
    ScanlineFill(canvas.texWidth, canvas.texHeight, x, y, canvas.fillWorkspace.seeds, isFree,
                 [&](int row, int x0, int x1) {
                     marks.Mark(row, x0, x1);
                     onSpan(row, x0, x1);
                 });
    return true;
}

template <class Test>
void BuildLockArea(CanvasModel& canvas, const std::vector<uint8_t>& source, int x, int y,
                   const Test& accepts) {
    BuildLockArea(canvas, source, x, y, accepts, [](int, int, int) {});
}

// How many of the count pixels at p have the red, green and blue of paint.
// Whole-pixel loads with the alpha masked off let the compiler vectorise this.
int CountSameRgb(const uint8_t* p, int count, Color32 paint) {
    const uint32_t rgbMask = PackColor({255, 255, 255, 0});
    // Masking both sides drops alpha: paint (255, 0, 0, 7) matches an artwork pixel (255, 0, 0,
    // 255).
    const uint32_t rgb = PackColor(paint) & rgbMask;
    int same = 0;
    for (int k = 0; k < count; ++k) same += (LoadPixel(p + size_t(k) * 4) & rgbMask) == rgb;
    return same;
}

// The seed colour when (x, y) is on the canvas and source has its size; the
// builders read it before anything else.
Color32 SeedColor(const CanvasModel& canvas, const std::vector<uint8_t>& source, int x, int y) {
    // The empty colour is never used for a fill, since BuildLockArea refuses the same input. The
    // test keeps the read below inside the buffer.
    if (!canvas.InCanvas(x, y) || source.size() != canvas.BufferBytes()) return {};
    return ColorAt(source, size_t(y) * size_t(canvas.texWidth) + size_t(x));
}

}  // namespace

void CreateAreaLockMask(CanvasModel& canvas, int x, int y) {
    // Stored before the builder runs, so the point is updated even when the seed is refused.
    canvas.initialX = x;
    canvas.initialY = y;
    if (!canvas.useThreshold) {
        if (canvas.useMaskLayerOnly) {
            LockAreaFillMaskOnly(canvas, x, y);
        } else {
            LockAreaFill(canvas, x, y);
        }
    } else if (!canvas.useMaskLayerOnly) {
        LockMaskFillWithThreshold(canvas, x, y);
    } else if (canvas.getAreaSize) {
        // Passing false builds the mask and drops the measurement. Unlike the branch below, this
        // one moves a seed past the last column or row onto the canvas.
        LockAreaFillWithThresholdMaskOnlyGetArea(canvas, x, y, false);
    } else {
        LockAreaFillWithThresholdMaskOnly(canvas, x, y);
    }
}

void LockAreaFill(CanvasModel& canvas, int x, int y) {
    const Color32 seed = SeedColor(canvas, canvas.pixels, x, y);
    // With tolerance 0 a channel has to equal that of the seed or of the paint, so parts already
    // painted stay in the area.
    BuildLockArea(canvas, canvas.pixels, x, y, ToleranceTest(seed, canvas.paintColor, 0));
}

void LockAreaFillMaskOnly(CanvasModel& canvas, int x, int y) {
    const Color32 seed = SeedColor(canvas, canvas.maskPixels, x, y);
    BuildLockArea(canvas, canvas.maskPixels, x, y, ToleranceTest(seed, canvas.paintColor, 0));
}

void LockMaskFillWithThreshold(CanvasModel& canvas, int x, int y) {
    const Color32 seed = SeedColor(canvas, canvas.pixels, x, y);
    BuildLockArea(canvas, canvas.pixels, x, y,
                  ToleranceTest(seed, canvas.paintColor, canvas.paintThreshold));
}

void LockAreaFillWithThresholdMaskOnly(CanvasModel& canvas, int x, int y) {
    const Color32 seed = SeedColor(canvas, canvas.maskPixels, x, y);
    BuildLockArea(canvas, canvas.maskPixels, x, y, ToleranceTest(seed, canvas.paintThreshold));
}

std::optional<AreaPainted> LockAreaFillWithThresholdMaskOnlyGetArea(CanvasModel& canvas, int x,
                                                                    int y, bool getArea) {
    // Only the upper end is clamped. A negative seed stays negative and is refused later.
    x = std::min(x, canvas.texWidth - 1);
    y = std::min(y, canvas.texHeight - 1);
    const Color32 seed = SeedColor(canvas, canvas.maskPixels, x, y);
    const Color32 paint = canvas.paintColor;
    int fullArea = 0, filledArea = 0;
    auto measure = [&](int row, int x0, int x1) {
        // Both ends of a run belong to it: x0 = 2 and x1 = 4 are 3 pixels.
        fullArea += x1 - x0 + 1;
        const uint8_t* p =
            canvas.pixels.data() + (size_t(row) * size_t(canvas.texWidth) + size_t(x0)) * 4;
        filledArea += CountSameRgb(p, x1 - x0 + 1, paint);
    };
    // The build stands first in the condition, so the lock mask is made even when getArea is
    // false.
    if (!BuildLockArea(canvas, canvas.maskPixels, x, y, ToleranceTest(seed, canvas.paintThreshold),
                       measure) ||
        !getArea) {
        return std::nullopt;
    }
    // 0 / 0 for a region of one pixel: not a number.
    const float percentageFilled = fullArea == 0 ? std::numeric_limits<float>::quiet_NaN()
                                                 : float(filledArea) / float(fullArea) * 100.0f;
    return AreaPainted{fullArea, filledArea, percentageFilled, x, y};
}

}  // namespace gravlin_Tintwell
