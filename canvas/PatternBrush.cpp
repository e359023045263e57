/*
 * Stamps a repeating pattern through the brush's disc and loads the pattern it reads.
 * ReadCurrentCustomPattern stores the selected image column by column in patternBrushBytes and, if
 * it is square, row by row in patternRows as well. DrawPatternCircle checks the buffers and hands
 * over to the unchecked form, which copies whole runs where it can, while DrawPatternCircleLiteral
 * applies the rule pixel by pixel. The tile is anchored to the canvas origin and not to the dab,
 * so overlapping dabs continue the same pattern.
 */
#include "canvas/PatternBrush.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "canvas/CanvasGuard.h"
#include "canvas/DiscCoverage.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {

bool unchecked::CanDrawPattern(const CanvasModel& c, std::string_view operation) {
    if (!CanvasBuffersReady(c, operation, GuardNeeds::PixelsAndLock)) return false;
    // The unchecked drawing relies on these conditions: a positive width and a nonzero length keep
    // its remainders defined, and a length divisible by 4 keeps each four-byte read inside the
    // buffer.
    const size_t length = c.patternBrushBytes.size();
    if (c.customPatternWidth <= 0 || length == 0 || length % 4 != 0) {
        WarnSkipped(operation, "no pattern loaded");
        return false;
    }
    return true;
}

namespace {

// The original rule for one covered pixel: both repeats as remainders.
inline void CopyPatternPixel(const CanvasModel& c, uint8_t* pixels, int px, int py, size_t idx) {
    if (c.useLockArea && c.lockMaskPixels[idx] != 1) return;
    const int64_t width = c.customPatternWidth;
    const int64_t length = int64_t(c.patternBrushBytes.size());
    // Canvas coordinates are small and non-negative here, so the float
    // repeat of the original rule equals the integer remainder.
    const int64_t source = (((py % width) + (px % width) * width) * 4) % length;
    // In an 8 x 8 tile, px = 10 and py = 3 give (3 + 2 * 8) * 4 = byte 76. A pattern 4 wide and 2
    // high has 32 bytes, but the offset can reach 60, which the last remainder brings back to 28.
    std::memcpy(pixels + idx, c.patternBrushBytes.data() + source, 4);
}

}  // namespace

void unchecked::DrawPatternCircle(CanvasModel& c, int x, int y) {
    uint8_t* pixels = c.pixels.data();
    const uint8_t* pattern = c.patternBrushBytes.data();
    const int width = c.customPatternWidth;
    // A square pattern's read index never passes its end, so the column
    // steps along the run without a division per pixel. Others keep the rule.
    const bool square = size_t(width) * size_t(width) * 4 == c.patternBrushBytes.size();
    const bool locked = c.useLockArea;
    const uint8_t* lock = c.lockMaskPixels.data();
    // When patternRows does not fit the pattern, rows stays null and the column-ordered bytes are
    // used instead.
    const uint8_t* rows = square && c.patternRows.size() == c.patternBrushBytes.size()
                              ? c.patternRows.data()
                              : nullptr;
    disc::ForEachRun(c, x, y, [&](int firstPx, int py, int count) {
        c.WillChange(firstPx, py, count);  // the undo list keeps what is painted over
        size_t idx = (size_t(py) * size_t(c.texWidth) + size_t(firstPx)) * 4;
        if (!square) {
            for (int k = 0; k < count; ++k, idx += 4)
                CopyPatternPixel(c, pixels, firstPx + k, py, idx);
            return;
        }
        // Two remainders per run are a good part of a small dab's cost; the
        // usual power-of-two tiles take them as masks.
        const int mask = width - 1;
        // For width 8 the mask is 7, and 13 & 7 = 5 equals 13 % 8. The two agree because canvas
        // coordinates are not negative here.
        const bool powerOfTwo = (width & mask) == 0;
        int b = powerOfTwo ? firstPx & mask : firstPx % width;
        if (rows) {
            const int a = powerOfTwo ? py & mask : py % width;
            const uint8_t* row = rows + size_t(a) * size_t(width) * 4;
            while (count > 0) {
                // Copies up to the tile's right edge, then starts again at column 0. With width 8,
                // b = 5 and count = 10, the pieces are 3 and 7 pixels long.
                const int n = std::min(count, width - b);
                if (!locked) {
                    std::memcpy(pixels + idx, row + size_t(b) * 4, size_t(n) * 4);
                } else {
                    for (int k = 0; k < n; ++k)
                        if (lock[idx + size_t(k) * 4] == 1)
                            std::memcpy(pixels + idx + size_t(k) * 4, row + size_t(b + k) * 4, 4);
                }
                idx += size_t(n) * 4;
                count -= n;
                b = 0;
            }
            return;
        }
        const uint8_t* column0 = pattern + size_t(py % width) * 4;  // pattern row a, column 0
        const size_t columnStep = size_t(width) * 4;
        // The bytes are in column order, so one pixel to the right on the canvas is a whole column
        // further in the pattern.
        for (int k = 0; k < count; ++k, idx += 4) {
            if (!locked || lock[idx] == 1)
                std::memcpy(pixels + idx, column0 + size_t(b) * columnStep, 4);
            if (++b == width) b = 0;
        }
    });
}

void DrawPatternCircleLiteral(CanvasModel& c, int x, int y) {
    if (!unchecked::CanDrawPattern(c, "DrawPatternCircle")) return;
    uint8_t* pixels = c.pixels.data();
    disc::ForEachPixelLiteral(c, x, y, [&](int px, int py) {
        c.WillChange(px, py, 1);
        CopyPatternPixel(c, pixels, px, py, (size_t(py) * size_t(c.texWidth) + size_t(px)) * 4);
    });
}

void DrawPatternCircle(CanvasModel& c, int x, int y) {
    if (!unchecked::CanDrawPattern(c, "DrawPatternCircle")) return;
    unchecked::DrawPatternCircle(c, x, y);
}

void ReadCurrentCustomPattern(CanvasModel& c, const std::vector<PixelBuffer>& patterns,
                              std::string_view ownerName) {
    const bool inRange = c.selectedPattern >= 0 && size_t(c.selectedPattern) < patterns.size();
    if (!patterns.empty() && !inRange) {
        WarnSkipped("ReadCurrentCustomPattern",
                    "selectedPattern " + std::to_string(c.selectedPattern) + " is out of range");
        return;
    }
    // The test for an empty list has to come first, as it keeps the index from being used on a
    // list without elements. Each early return leaves the previously loaded pattern in place.
    if (patterns.empty() || patterns[size_t(c.selectedPattern)].empty()) {
        engine::Log::Error("Problem: No custom patterns assigned on " + std::string(ownerName));
        return;
    }
    const PixelBuffer& image = patterns[size_t(c.selectedPattern)];
    if (!IsWholeImage(image)) {
        WarnSkipped("ReadCurrentCustomPattern", "the pattern image is malformed");
        return;
    }
    // Width, column bytes and rows have to change together. The drawing code accepts patternRows
    // by its size alone, so rows left over from another pattern of equal size would be drawn in
    // its place.
    c.customPatternWidth = image.width;
    c.customPatternHeight = image.height;
    c.patternBrushBytes.resize(image.bytes.size());
    uint8_t* out = c.patternBrushBytes.data();
    // With x in the outer loop, pixel (x, y) lands at byte (x * height + y) * 4; a 2 x 2 image is
    // stored as (0, 0), (0, 1), (1, 0), (1, 1).
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y, out += 4) std::memcpy(out, image.at(x, y), 4);
    if (image.width == image.height)
        c.patternRows = image.bytes;
    else
        c.patternRows.clear();
}

}  // namespace gravlin_Tintwell
