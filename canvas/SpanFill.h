#pragma once

// The scanline engine shared by the bucket fills and the lock-area builders.
// Every variant defines its region as the 4-connected set of accepted pixels
// around the seed, so filling whole runs per row gives the same set as a
// pixel-by-pixel breadth-first walk, in a fraction of the time.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas/CanvasModel.h"
#include "canvas/LockMarks.h"
#include "canvas/PixelTest.h"

namespace gravlin_Tintwell {

// Colour of the pixel at pixel index i of a canvas buffer.
inline Color32 ColorAt(const std::vector<uint8_t>& buffer, size_t i) {
    const uint8_t* p = buffer.data() + i * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline bool IsOpaqueBlack(Color32 c) {
    return c.a != 0 && c.r == 0 && c.g == 0 && c.b == 0;
}

// True when (x, y) is on the canvas and both pixels and source have the canvas's
// size; otherwise logs one warning and the caller does nothing.
bool FillInputIsUsable(const CanvasModel& canvas, const std::vector<uint8_t>& source, int x, int y);

// The pixels a fill may still take: accepted by test in source and, when marks
// are given, not yet marked in the lock buffer (first byte of the pixel 0).
// Without marks the fill's paint is its own visited map.
template <class Test>
struct FreePixels {
    const uint8_t* source;
    Test test;
    LockMarks* marks = nullptr;
    const uint8_t* lock = marks != nullptr ? marks->lock() : nullptr;

    // Must come before the first look at row y.
    void EnterRow(int y) const {
        if (marks != nullptr) marks->EnterRow(y);
    }

    bool operator()(size_t i) const {
        return (lock == nullptr || lock[i * 4] == 0) && test.Accepts(LoadPixel(source + i * 4));
    }
    // Lane k all ones when pixel i + k is free.
    PixelLanes FreeLanes4(size_t i) const {
        PixelLanes lanes = test.AcceptLanes4(source + i * 4);
        if (lock != nullptr) {
            const PixelLanes marks = LoadLanes<PixelLanes>(lock + i * 4) & 0xFFu;
            lanes &= std::bit_cast<PixelLanes>(marks == 0u);
        }
        return lanes;
    }
    // Bit k: pixel i + k is free.
    uint32_t FreeMask4(size_t i) const { return LaneMask(FreeLanes4(i)); }
    // All of pixels i to i + 15 are free: the common case inside a run.
    bool AllFree16(size_t i) const {
        return AllOnes(FreeLanes4(i) & FreeLanes4(i + 4) & FreeLanes4(i + 8) & FreeLanes4(i + 12));
    }
};

// First index in [i, end) whose pixel is not free (end when all are): the
// body of a run is crossed sixteen pixels per step.
template <class Free>
size_t FreeRunEnd(const Free& isFree, size_t i, size_t end) {
    while (i + 16 <= end && isFree.AllFree16(i)) i += 16;
    for (; i + 4 <= end; i += 4) {
        const uint32_t mask = isFree.FreeMask4(i);
        if (mask != 0xF) return i + size_t(std::countr_one(mask));
    }
    while (i < end && isFree(i)) ++i;
    return i;
}

// First index in [i, end) whose pixel is free (end when none is).
template <class Free>
size_t NextFree(const Free& isFree, size_t i, size_t end) {
    for (; i + 4 <= end; i += 4) {
        const uint32_t mask = isFree.FreeMask4(i);
        if (mask != 0) return i + size_t(std::countr_zero(mask));
    }
    while (i < end && !isFree(i)) ++i;
    return i;
}

// True when one of the four neighbours of (x, y) is free: the seed alone is
// never filled, it is only taken in by an accepted neighbour.
template <class IsFree>
bool HasFreeNeighbour(int width, int height, int x, int y, const IsFree& isFree) {
    for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) isFree.EnterRow(ny);
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    return (y > 0 && isFree(i - size_t(width))) || (x + 1 < width && isFree(i + 1)) ||
           (x > 0 && isFree(i - 1)) || (y + 1 < height && isFree(i + size_t(width)));
}

// Fills the 4-connected set of free pixels around (x, y), one horizontal run at
// a time. isFree(pixelIndex) must turn false for a pixel once claimSpan(y, x0,
// x1) has covered it. A run is claimed as soon as it is found, so each pixel is
// tested about once; rows are scanned only where they touch a new run, and not
// again under the run they were found from.
template <class IsFree, class ClaimSpan>
void ScanlineFill(int width, int height, int x, int y, std::vector<FillSeed>& seeds,
                  const IsFree& isFree, ClaimSpan&& claimSpan) {
    seeds.clear();
    // Widens the free run [x0, x1] of row ry to the left (when open) and right
    // (when open), claims it and queues its neighbour rows.
    auto claimRun = [&](int ry, int x0, int x1, bool openLeft, bool openRight, int parentY,
                        int parentX0, int parentX1) {
        const size_t row = size_t(ry) * size_t(width);
        if (openLeft) {
            while (x0 > 0 && isFree(row + size_t(x0 - 1))) --x0;
        }
        if (openRight) {
            x1 = int(FreeRunEnd(isFree, row + size_t(x1) + 1, row + size_t(width)) - row) - 1;
        }
        claimSpan(ry, x0, x1);
        seeds.push_back({x0, ry, parentY, parentX0, parentX1, x1});
    };
    isFree.EnterRow(y);
    claimRun(y, x, x, true, true, y, 1, 0);
    while (!seeds.empty()) {
        const FillSeed span = seeds.back();
        seeds.pop_back();
        auto scan = [&](int ny, int from, int to) {
            isFree.EnterRow(ny);
            const size_t nrow = size_t(ny) * size_t(width);
            const size_t end = nrow + size_t(to) + 1;
            for (size_t i = nrow + size_t(from); i < end;) {
                i = NextFree(isFree, i, end);
                if (i == end) break;
                const size_t runEnd = FreeRunEnd(isFree, i + 1, end);
                const int start = int(i - nrow), last = int(runEnd - nrow) - 1;
                claimRun(ny, start, last, start == from, last == to, span.y, span.x, span.x1);
                i = runEnd + 1;  // runEnd is taken or past the end
            }
        };
        for (int ny : {span.y - 1, span.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            if (ny == span.parentY && span.parentX0 <= span.parentX1) {
                // The parent run is claimed already; only the overhang can hold new pixels.
                scan(ny, span.x, span.parentX0 - 1);
                scan(ny, span.parentX1 + 1, span.x1);
            } else {
                scan(ny, span.x, span.x1);
            }
        }
    }
}

}  // namespace gravlin_Tintwell
