#include "canvas/SpanFill.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"

namespace gravlin_Tintwell {
namespace {

void ForgetMarks(FillWorkspace& work, int height) {
    work.markedRowFirst = 0;
    work.markedRowLast = -1;
    work.rowMarkFirst.assign(size_t(height), INT_MAX);
    work.rowMarkLast.assign(size_t(height), -1);
}

}  // namespace

bool FillInputIsUsable(const CanvasModel& canvas, const std::vector<uint8_t>& source, int x,
                       int y) {
    const std::string size =
        std::to_string(canvas.texWidth) + "x" + std::to_string(canvas.texHeight);
    if (!canvas.InCanvas(x, y)) {
        engine::Log::Warning("Fill ignored: pixel (" + std::to_string(x) + ", " +
                             std::to_string(y) + ") is outside the " + size + " canvas");
        return false;
    }
    const size_t bytes = canvas.BufferBytes();
    if (canvas.pixels.size() != bytes || source.size() != bytes) {
        engine::Log::Warning("Fill ignored: a buffer does not match the " + size + " canvas");
        return false;
    }
    return true;
}

void ResetLockMask(CanvasModel& canvas) {
    FillWorkspace& work = canvas.fillWorkspace;
    std::vector<uint8_t>& lock = canvas.lockMaskPixels;
    const size_t bytes = canvas.BufferBytes();
    const bool sameBuffer = lock.size() == bytes && lock.data() == work.markedBuffer &&
                            work.markedBytes == bytes && work.markedWidth == canvas.texWidth &&
                            work.rowMarkFirst.size() == size_t(canvas.texHeight);
    if (sameBuffer) {
        const size_t rowBytes = size_t(canvas.texWidth) * 4;
        for (int y = work.markedRowFirst; y <= work.markedRowLast; ++y) {
            int& first = work.rowMarkFirst[size_t(y)];
            int& last = work.rowMarkLast[size_t(y)];
            if (first <= last) {
                std::memset(lock.data() + size_t(y) * rowBytes + size_t(first) * 4, 0,
                            size_t(last - first + 1) * 4);
            }
            first = INT_MAX;
            last = -1;
        }
        work.markedRowFirst = 0;
        work.markedRowLast = -1;
        return;
    }
    // A buffer these marks were not written for: its contents are unknown.
    if (lock.size() == bytes) {
        std::fill(lock.begin(), lock.end(), uint8_t(0));
    } else {
        lock.assign(bytes, 0);
    }
    work.markedBuffer = lock.data();
    work.markedBytes = bytes;
    work.markedWidth = canvas.texWidth;
    ForgetMarks(work, canvas.texHeight);
}

void MarkLockSpan(CanvasModel& canvas, int y, int x0, int x1) {
    FillWorkspace& work = canvas.fillWorkspace;
    // The other three bytes of a pixel are 0 already (the lock mask is zeroed
    // or handed over zeroed), so whole pixels are written: a vectorised fill.
    const uint32_t marked = PackColor({1, 0, 0, 0});
    uint8_t* mark = canvas.lockMaskPixels.data() + (size_t(y) * size_t(canvas.texWidth) + x0) * 4;
    for (int x = x0; x <= x1; ++x, mark += 4) std::memcpy(mark, &marked, 4);
    int& first = work.rowMarkFirst[size_t(y)];
    int& last = work.rowMarkLast[size_t(y)];
    first = std::min(first, x0);
    last = std::max(last, x1);
    if (work.markedRowFirst > work.markedRowLast) {
        work.markedRowFirst = work.markedRowLast = y;
    } else {
        work.markedRowFirst = std::min(work.markedRowFirst, y);
        work.markedRowLast = std::max(work.markedRowLast, y);
    }
}

}  // namespace gravlin_Tintwell
