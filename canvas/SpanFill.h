#pragma once

// The scanline engine shared by the bucket fills and the lock-area builders.
// Every variant defines its region as the 4-connected set of accepted pixels
// around the seed, so filling whole runs per row gives the same set as a
// pixel-by-pixel breadth-first walk, in a fraction of the time.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

inline uint32_t LoadPixel(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline uint32_t PackColor(Color32 c) {
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    return LoadPixel(bytes);
}

// Accepts the four bytes of a pixel that equal one colour exactly.
struct ExactColorTest {
    uint32_t color;
    bool operator()(const uint8_t* p) const { return LoadPixel(p) == color; }
};

// Accepts a pixel when every channel passes its own table: one lookup per
// channel covers "equal", "within tolerance" and "either of two colours".
struct ChannelTableTest {
    std::array<std::array<uint8_t, 256>, 4> accepts{};
    bool operator()(const uint8_t* p) const {
        return (accepts[0][p[0]] & accepts[1][p[1]] & accepts[2][p[2]] & accepts[3][p[3]]) != 0;
    }
};

// The table for "within tolerance of seed" (and, with orPaint, "or within
// tolerance of paint"), channel by channel.
ChannelTableTest ToleranceTest(Color32 seed, int tolerance);
ChannelTableTest ToleranceTest(Color32 seed, Color32 paint, int tolerance);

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

// Makes lockMaskPixels a zeroed canvas-size buffer, clearing only what the last
// marked fill set when the buffer is still the one it marked.
void ResetLockMask(CanvasModel& canvas);
// Marks [x0, x1] of row y in lockMaskPixels and records it for the next reset.
void MarkLockSpan(CanvasModel& canvas, int y, int x0, int x1);

// True when one of the four neighbours of (x, y) is free: the seed alone is
// never filled, it is only taken in by an accepted neighbour.
template <class IsFree>
bool HasFreeNeighbour(int width, int height, int x, int y, const IsFree& isFree) {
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
            while (x1 + 1 < width && isFree(row + size_t(x1 + 1))) ++x1;
        }
        claimSpan(ry, x0, x1);
        seeds.push_back({x0, ry, parentY, parentX0, parentX1, x1});
    };
    claimRun(y, x, x, true, true, y, 1, 0);
    while (!seeds.empty()) {
        const FillSeed span = seeds.back();
        seeds.pop_back();
        auto scan = [&](int ny, int from, int to) {
            const size_t nrow = size_t(ny) * size_t(width);
            for (int nx = from; nx <= to; ++nx) {
                if (!isFree(nrow + size_t(nx))) continue;
                const int start = nx;
                while (nx + 1 <= to && isFree(nrow + size_t(nx + 1))) ++nx;
                claimRun(ny, start, nx, start == from, nx == to, span.y, span.x, span.x1);
                ++nx;  // nx + 1 is taken or past the end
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
