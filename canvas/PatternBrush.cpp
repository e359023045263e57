#include "canvas/PatternBrush.h"

#include <cstring>
#include <string>

#include "canvas/CanvasGuard.h"
#include "canvas/DiscCoverage.h"
#include "engine/core/Log.h"

namespace gravlin_Tintwell {

bool unchecked::CanDrawPattern(const CanvasModel& c, std::string_view operation) {
    if (!CanvasBuffersReady(c, operation, GuardNeeds::PixelsAndLock)) return false;
    const size_t length = c.patternBrushBytes.size();
    if (c.customPatternWidth <= 0 || length == 0 || length % 4 != 0) {
        WarnSkipped(operation, "no pattern loaded");
        return false;
    }
    return true;
}

void unchecked::DrawPatternCircle(CanvasModel& c, int x, int y) {
    uint8_t* pixels = c.pixels.data();
    const uint8_t* pattern = c.patternBrushBytes.data();
    const int64_t width = c.customPatternWidth;
    const int64_t length = int64_t(c.patternBrushBytes.size());
    disc::ForEachRun(c, x, y, [&](int firstPx, int py, int count) {
        // Canvas coordinates are small and non-negative here, so the float
        // repeat of the original rule equals the integer remainder.
        c.WillChange(firstPx, py, count);
        const int64_t a = py % width;
        size_t idx = (size_t(py) * size_t(c.texWidth) + size_t(firstPx)) * 4;
        for (int k = 0; k < count; ++k, idx += 4) {
            if (c.useLockArea && c.lockMaskPixels[idx] != 1) continue;
            const int64_t b = (firstPx + k) % width;
            const int64_t source = ((a + b * width) * 4) % length;
            std::memcpy(pixels + idx, pattern + source, 4);
        }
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
    if (patterns.empty() || patterns[size_t(c.selectedPattern)].empty()) {
        engine::Log::Error("Problem: No custom patterns assigned on " + std::string(ownerName));
        return;
    }
    const PixelBuffer& image = patterns[size_t(c.selectedPattern)];
    if (!IsWholeImage(image)) {
        WarnSkipped("ReadCurrentCustomPattern", "the pattern image is malformed");
        return;
    }
    c.customPatternWidth = image.width;
    c.customPatternHeight = image.height;
    c.patternBrushBytes.resize(image.bytes.size());
    uint8_t* out = c.patternBrushBytes.data();
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y, out += 4) std::memcpy(out, image.at(x, y), 4);
}

}  // namespace gravlin_Tintwell
