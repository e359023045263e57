/*
 * Fills a connected region with paintColor. CallFloodFill picks one of four variants from two
 * switches; each variant checks the input, reads the seed colour, may refuse it, and then spreads
 * from the seed in row spans. The plain variant tests the same pixels it paints, so it needs no
 * other record of where it has been. The other three go through MarkedFill, which records visited
 * spans in lockMaskPixels, because a freshly painted pixel could still pass a tolerance test, and
 * painting leaves the mask layer unchanged.
 */
#include "canvas/FloodFill.h"

#include <cstdlib>

#include "canvas/SpanFill.h"

namespace gravlin_Tintwell {
namespace {

// Both ends are inclusive: x0 = 3, x1 = 5 paints three pixels. WillChange must come before the
// first write, while the old bytes are still there to be kept for undo.
void PaintSpan(CanvasModel& canvas, uint32_t paint, int y, int x0, int x1) {
    canvas.WillChange(x0, y, x1 - x0 + 1);
    uint8_t* p = canvas.pixels.data() + (size_t(y) * size_t(canvas.texWidth) + size_t(x0)) * 4;
    for (int x = x0; x <= x1; ++x, p += 4) std::memcpy(p, &paint, 4);
}

// The three variants that keep their visited pixels in lockMaskPixels.
template <class Test>
void MarkedFill(CanvasModel& canvas, const std::vector<uint8_t>& source, int x, int y,
                const Test& accepts) {
    // Must be declared before isFree, which holds a pointer to it, and must outlive the fill. Its
    // destructor clears the rows that were never looked at, so even the early return below ends
    // with a lock mask of zeros.
    LockMarks marks(canvas);
    const FreePixels<Test> isFree{source.data(), accepts, &marks};
    if (!HasFreeNeighbour(canvas.texWidth, canvas.texHeight, x, y, isFree)) return;
    const uint32_t paint = PackColor(canvas.paintColor);
    ScanlineFill(canvas.texWidth, canvas.texHeight, x, y, canvas.fillWorkspace.seeds, isFree,
                 [&](int row, int x0, int x1) {
                     PaintSpan(canvas, paint, row, x0, x1);
                     marks.Mark(row, x0, x1);
                 });
}

size_t PixelIndex(const CanvasModel& canvas, int x, int y) {
    return size_t(y) * size_t(canvas.texWidth) + size_t(x);
}

}  // namespace

void CallFloodFill(CanvasModel& canvas, int x, int y) {
    if (canvas.useThreshold && canvas.useMaskLayerOnly) {
        FloodFillMaskOnlyWithThreshold(canvas, x, y);
    } else if (canvas.useThreshold) {
        FloodFillWithTreshold(canvas, x, y);
    } else if (canvas.useMaskLayerOnly) {
        FloodFillMaskOnly(canvas, x, y);
    } else {
        FloodFill(canvas, x, y);
    }
}

void FloodFill(CanvasModel& canvas, int x, int y) {
    if (!FillInputIsUsable(canvas, canvas.pixels, x, y)) return;
    const Color32 seed = ColorAt(canvas.pixels, PixelIndex(canvas, x, y));
    // With equal colours a painted pixel would still match the seed, and the fill could not tell
    // visited pixels from free ones.
    if (canvas.paintColor == seed) return;
    // Painted pixels stop matching the seed colour, so the paint is the visited map.
    const FreePixels<ExactColorTest> isFree{canvas.pixels.data(), ExactColorTest{PackColor(seed)}};
    if (!HasFreeNeighbour(canvas.texWidth, canvas.texHeight, x, y, isFree)) return;
    const uint32_t paint = PackColor(canvas.paintColor);
    ScanlineFill(canvas.texWidth, canvas.texHeight, x, y, canvas.fillWorkspace.seeds, isFree,
                 [&](int row, int x0, int x1) { PaintSpan(canvas, paint, row, x0, x1); });
}

void FloodFillWithTreshold(CanvasModel& canvas, int x, int y) {
    if (!FillInputIsUsable(canvas, canvas.pixels, x, y)) return;
    const Color32 seed = ColorAt(canvas.pixels, PixelIndex(canvas, x, y));
    if (IsOpaqueBlack(seed) && !canvas.canDrawOnBlack) return;
    if (canvas.paintColor == seed) return;
    MarkedFill(canvas, canvas.pixels, x, y, ToleranceTest(seed, canvas.paintThreshold));
}

void FloodFillMaskOnly(CanvasModel& canvas, int x, int y) {
    if (!FillInputIsUsable(canvas, canvas.maskPixels, x, y)) return;
    const Color32 seed = ColorAt(canvas.maskPixels, PixelIndex(canvas, x, y));
    if (seed.a == 0 && !canvas.canDrawOnBlack) return;
    MarkedFill(canvas, canvas.maskPixels, x, y, ExactColorTest{PackColor(seed)});
}

void FloodFillMaskOnlyWithThreshold(CanvasModel& canvas, int x, int y) {
    if (!FillInputIsUsable(canvas, canvas.maskPixels, x, y)) return;
    const Color32 seed = ColorAt(canvas.maskPixels, PixelIndex(canvas, x, y));
    if (seed.a != 0 && !canvas.canDrawOnBlack) return;
    if (canvas.paintColor == seed) return;
    MarkedFill(canvas, canvas.maskPixels, x, y, ToleranceTest(seed, canvas.paintThreshold));
}

bool CompareThreshold(const CanvasModel& canvas, uint8_t a, uint8_t b) {
    // The limit is inclusive: with paintThreshold 5, the values 100 and 105 match but 100 and 106
    // do not.
    return std::abs(int(a) - int(b)) <= int(canvas.paintThreshold);
}

bool IsSameColor(Color32 a, uint8_t r, uint8_t g, uint8_t b) {
    return a.r == r && a.g == g && a.b == b;
}

}  // namespace gravlin_Tintwell
