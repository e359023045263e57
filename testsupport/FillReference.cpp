/*
 * Breadth-first flood fills and lock mask builders that work directly on a CanvasModel.
 * CallFloodFill and CreateAreaLockMask read the canvas flags and choose a variant; the variant
 * copies the start pixel's colour, may refuse to start, and gives Walk a test for acceptable
 * pixels and an action for accepted ones. The fills write paintColor into pixels, while the lock
 * builders leave the picture alone and mark lockMaskPixels. Offsets named n or i count bytes, four
 * per pixel, and the start point must lie inside the canvas.
 */
#include "testsupport/FillReference.h"

#include <cstdlib>
#include <queue>
#include <vector>

namespace gravlin_Tintwell::reference {
namespace {

using Bytes = std::vector<uint8_t>;

// The limit is inclusive: with a threshold of 10, 120 and 130 match but 120 and 131 do not.
bool Within(const CanvasModel& c, uint8_t a, uint8_t b) {
    return std::abs(int(a) - int(b)) <= int(c.paintThreshold);
}

bool IsPaint(const CanvasModel& c, const uint8_t* s) {
    return c.paintColor.r == s[0] && c.paintColor.g == s[1] && c.paintColor.b == s[2] &&
           c.paintColor.a == s[3];
}

// Any alpha but 0 counts as opaque here, so {0, 0, 0, 1} is black while {0, 0, 0, 0} is not.
bool OpaqueBlack(const uint8_t* s) {
    return s[3] != 0 && s[0] == 0 && s[1] == 0 && s[2] == 0;
}

void DrawPoint(CanvasModel& c, int n) {
    c.pixels[n] = c.paintColor.r;
    c.pixels[n + 1] = c.paintColor.g;
    c.pixels[n + 2] = c.paintColor.b;
    c.pixels[n + 3] = c.paintColor.a;
}

// The walk shared by all: pops (px, py), examines the four neighbours in the
// fixed order and calls take(n) for each accepted one, after pushing it.
template <class Accept, class Take>
void Walk(CanvasModel& c, int x, int y, Accept accept, Take take) {
    // The two queues move in step, one holding x and the other y of the same pixel. The start is
    // pushed without accept or take; it is taken when an accepted neighbour looks back at it. From
    // (2, 2), say, (2, 1) is accepted first, and once popped it finds (2, 2) as its lower-listed
    // neighbour py + 1.
    std::queue<int> qx, qy;
    qx.push(x);
    qy.push(y);
    while (!qx.empty()) {
        const int px = qx.front(), py = qy.front();
        qx.pop();
        qy.pop();
        const int neighbours[4][2] = {{px, py - 1}, {px + 1, py}, {px - 1, py}, {px, py + 1}};
        // Checked before the offset is used, because a step past the right edge would land in the
        // next row: at width 8, (8, 0) and (0, 1) both give byte 32.
        const bool inside[4] = {py - 1 >= 0, px + 1 < c.texWidth, px - 1 >= 0,
                                py + 1 < c.texHeight};
        for (int k = 0; k < 4; ++k) {
            if (!inside[k]) continue;
            const int nx = neighbours[k][0], ny = neighbours[k][1];
            const int n = (ny * c.texWidth + nx) * 4;
            if (!accept(n)) continue;
            qx.push(nx);
            qy.push(ny);
            // take must make accept(n) false from now on, by recolouring or marking the pixel.
            // Otherwise neighbours would keep pushing each other and the queue would never empty.
            take(n);
        }
    }
}

void NewLockMask(CanvasModel& c) {
    c.lockMaskPixels = Bytes(c.BufferBytes(), 0);
}

// Marked variants: not yet visited and passing test(n); each taken pixel is
// painted (when paint) and marked.
template <class Test>
void MarkedWalk(CanvasModel& c, int x, int y, bool paint, Test test) {
    // Starts from zeros, since a mark left by an earlier walk would count as visited and block
    // this one. Callers that refuse to start return before this point, so they leave the old mask
    // as it was.
    NewLockMask(c);
    Walk(
        c, x, y, [&](int n) { return c.lockMaskPixels[n] == 0 && test(n); },
        [&](int n) {
            // Painting may change what test(n) would say, but the mark is checked first, so a
            // taken pixel is not tested again. Just the first of its four mask bytes becomes 1.
            if (paint) DrawPoint(c, n);
            c.lockMaskPixels[n] = 1;
        });
}

}  // namespace

void CallFloodFill(CanvasModel& c, int x, int y) {
    // The combined case has to come first, or the test for useThreshold alone would catch it. The
    // reference:: prefix also switches off argument-dependent lookup, so a function of the same
    // name beside CanvasModel cannot be chosen.
    if (c.useThreshold && c.useMaskLayerOnly) {
        reference::FloodFillMaskOnlyWithThreshold(c, x, y);
    } else if (c.useThreshold) {
        reference::FloodFillWithTreshold(c, x, y);
    } else if (c.useMaskLayerOnly) {
        reference::FloodFillMaskOnly(c, x, y);
    } else {
        reference::FloodFill(c, x, y);
    }
}

void FloodFill(CanvasModel& c, int x, int y) {
    const int i = (y * c.texWidth + x) * 4;
    const uint8_t s[4] = {c.pixels[i], c.pixels[i + 1], c.pixels[i + 2], c.pixels[i + 3]};
    // Needed for the walk to end: this variant keeps no marks, and a pixel stops matching only
    // because its colour changes. Painting red over red would go round forever.
    if (IsPaint(c, s)) return;
    Walk(
        c, x, y,
        [&](int n) {
            return c.pixels[n] == s[0] && c.pixels[n + 1] == s[1] && c.pixels[n + 2] == s[2] &&
                   c.pixels[n + 3] == s[3];
        },
        [&](int n) { DrawPoint(c, n); });
}

void FloodFillWithTreshold(CanvasModel& c, int x, int y) {
    const int i = (y * c.texWidth + x) * 4;
    // A copy, because the walk overwrites the start pixel while later pixels are still compared
    // with its first colour.
    const uint8_t s[4] = {c.pixels[i], c.pixels[i + 1], c.pixels[i + 2], c.pixels[i + 3]};
    if (OpaqueBlack(s) && !c.canDrawOnBlack) return;
    if (IsPaint(c, s)) return;
    MarkedWalk(c, x, y, true, [&](int n) {
        return Within(c, c.pixels[n], s[0]) && Within(c, c.pixels[n + 1], s[1]) &&
               Within(c, c.pixels[n + 2], s[2]) && Within(c, c.pixels[n + 3], s[3]);
    });
}

void FloodFillMaskOnly(CanvasModel& c, int x, int y) {
    const Bytes& m = c.maskPixels;
    const int i = (y * c.texWidth + x) * 4;
    const uint8_t s[4] = {m[i], m[i + 1], m[i + 2], m[i + 3]};
    if (s[3] == 0 && !c.canDrawOnBlack) return;
    // The area comes from the mask layer but the paint goes into pixels, so painting never alters
    // the test; the marks alone stop the walk.
    MarkedWalk(c, x, y, true, [&](int n) {
        return m[n] == s[0] && m[n + 1] == s[1] && m[n + 2] == s[2] && m[n + 3] == s[3];
    });
}

void FloodFillMaskOnlyWithThreshold(CanvasModel& c, int x, int y) {
    const Bytes& m = c.maskPixels;
    const int i = (y * c.texWidth + x) * 4;
    const uint8_t s[4] = {m[i], m[i + 1], m[i + 2], m[i + 3]};
    if (s[3] != 0 && !c.canDrawOnBlack) return;
    if (IsPaint(c, s)) return;
    MarkedWalk(c, x, y, true, [&](int n) {
        return Within(c, m[n], s[0]) && Within(c, m[n + 1], s[1]) && Within(c, m[n + 2], s[2]) &&
               Within(c, m[n + 3], s[3]);
    });
}

void CreateAreaLockMask(CanvasModel& c, int x, int y) {
    // Stored before a builder is chosen, so the point is recorded even when the builder refuses to
    // start, and without the clamping done by the GetArea variant.
    c.initialX = x;
    c.initialY = y;
    if (!c.useThreshold && !c.useMaskLayerOnly) {
        reference::LockAreaFill(c, x, y);
    } else if (!c.useThreshold) {
        reference::LockAreaFillMaskOnly(c, x, y);
    } else if (!c.useMaskLayerOnly) {
        reference::LockMaskFillWithThreshold(c, x, y);
    } else if (!c.getAreaSize) {
        reference::LockAreaFillWithThresholdMaskOnly(c, x, y);
    } else {
        // With getArea false the mask is still built and the counts are dropped.
        reference::LockAreaFillWithThresholdMaskOnlyGetArea(c, x, y, false);
    }
}

namespace {

// Builders: each channel matches the seed or the paint colour.
template <class Match>
void LockWalk(CanvasModel& c, const Bytes& src, int x, int y, Match match) {
    const int i = (y * c.texWidth + x) * 4;
    const uint8_t s[4] = {src[i], src[i + 1], src[i + 2], src[i + 3]};
    const uint8_t p[4] = {c.paintColor.r, c.paintColor.g, c.paintColor.b, c.paintColor.a};
    if (OpaqueBlack(s) && !c.canDrawOnBlack) return;
    MarkedWalk(c, x, y, false, [&](int n) {
        // Channels are judged one by one, so a blend passes too: with seed {200, 0, 0, 255} and
        // paint {0, 0, 200, 255}, an exact match accepts {200, 0, 200, 255}, which is neither
        // colour.
        for (int k = 0; k < 4; ++k) {
            if (!match(src[n + k], s[k], p[k])) return false;
        }
        return true;
    });
}

}  // namespace

void LockAreaFill(CanvasModel& c, int x, int y) {
    LockWalk(c, c.pixels, x, y, [](uint8_t v, uint8_t s, uint8_t p) { return v == s || v == p; });
}

void LockAreaFillMaskOnly(CanvasModel& c, int x, int y) {
    LockWalk(c, c.maskPixels, x, y,
             [](uint8_t v, uint8_t s, uint8_t p) { return v == s || v == p; });
}

void LockMaskFillWithThreshold(CanvasModel& c, int x, int y) {
    LockWalk(c, c.pixels, x, y,
             [&](uint8_t v, uint8_t s, uint8_t p) { return Within(c, v, s) || Within(c, v, p); });
}

void LockAreaFillWithThresholdMaskOnly(CanvasModel& c, int x, int y) {
    // The paint colour is ignored here, unlike in the other builders that use LockWalk: only
    // closeness to the seed in the mask layer counts.
    LockWalk(c, c.maskPixels, x, y, [&](uint8_t v, uint8_t s, uint8_t) { return Within(c, v, s); });
}

std::optional<AreaPainted> LockAreaFillWithThresholdMaskOnlyGetArea(CanvasModel& c, int x, int y,
                                                                    bool getArea) {
    // A point at or past the far edges moves to the last column or row, so x 64 on a 64 wide
    // canvas becomes 63. The result carries the moved point.
    if (x >= c.texWidth) x = c.texWidth - 1;
    if (y >= c.texHeight) y = c.texHeight - 1;
    const Bytes& m = c.maskPixels;
    const int i = (y * c.texWidth + x) * 4;
    const uint8_t s[4] = {m[i], m[i + 1], m[i + 2], m[i + 3]};
    if (OpaqueBlack(s) && !c.canDrawOnBlack) return std::nullopt;
    int fullArea = 0, filledArea = 0;
    NewLockMask(c);
    Walk(
        c, x, y,
        [&](int n) {
            return c.lockMaskPixels[n] == 0 && Within(c, m[n], s[0]) && Within(c, m[n + 1], s[1]) &&
                   Within(c, m[n + 2], s[2]) && Within(c, m[n + 3], s[3]);
        },
        [&](int n) {
            c.lockMaskPixels[n] = 1;
            fullArea++;
            // The area is found in the mask layer, but whether a pixel is already painted is read
            // from the picture, with alpha left out of the comparison.
            if (c.pixels[n] == c.paintColor.r && c.pixels[n + 1] == c.paintColor.g &&
                c.pixels[n + 2] == c.paintColor.b) {
                filledArea++;
            }
        });
    if (!getArea) return std::nullopt;
    // The casts keep the fraction: 3 painted pixels out of 4 give 75, where whole-number division
    // would give 0.
    return AreaPainted{fullArea, filledArea, float(filledArea) / float(fullArea) * 100.0f, x, y};
}

}  // namespace gravlin_Tintwell::reference
