/*
 * Lets successive markings reuse the lock buffer without zeroing all of it each time. The
 * constructor takes over the row range left by the last marking, or zeroes the buffer when those
 * records do not describe it. Mark then writes runs and widens the row and range bounds in the
 * canvas's FillWorkspace, from which the next LockMarks starts. A row's old run is erased when the
 * row is first entered, and the destructor enters the previous rows that remain.
 */
#include "canvas/LockMarks.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "canvas/PixelTest.h"

namespace gravlin_Tintwell {
namespace {

// An empty run is first = INT_MAX, last = -1, so the min and max in Mark need no special case.
void ForgetMarks(FillWorkspace& work, int height) {
    work.markedRowFirst = 0;
    work.markedRowLast = -1;
    work.rowMarkFirst.assign(size_t(height), INT_MAX);
    work.rowMarkLast.assign(size_t(height), -1);
    work.rowClearedIn.assign(size_t(height), 0);
}

}  // namespace

LockMarks::LockMarks(CanvasModel& canvas) : canvas_(canvas) {
    FillWorkspace& work = canvas.fillWorkspace;
    std::vector<uint8_t>& lock = canvas.lockMaskPixels;
    const size_t bytes = canvas.BufferBytes();
    // Width counts too: 4 x 8 and 8 x 4 canvases have equal byte counts but different row starts.
    const bool sameBuffer = lock.size() == bytes && lock.data() == work.markedBuffer &&
                            work.markedBytes == bytes && work.markedWidth == canvas.texWidth &&
                            work.rowMarkFirst.size() == size_t(canvas.texHeight);
    // A new number makes the rows stale for EnterRow without resetting rowClearedIn.
    ++work.fillNumber;
    if (sameBuffer) {
        previousRowFirst_ = work.markedRowFirst;
        previousRowLast_ = work.markedRowLast;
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

LockMarks::~LockMarks() {
    // Rows this fill has entered carry its number and are skipped, so its own marks survive.
    for (int y = previousRowFirst_; y <= previousRowLast_; ++y) EnterRow(y);
}

void LockMarks::ClearPreviousMarks(int y) {
    FillWorkspace& work = canvas_.fillWorkspace;
    int& first = work.rowMarkFirst[size_t(y)];
    int& last = work.rowMarkLast[size_t(y)];
    if (first <= last) {
        const size_t rowStart = size_t(y) * size_t(canvas_.texWidth);
        // With width 8, y = 2 and a run of 3 to 5, this zeroes 12 bytes from offset (16 + 3) * 4 =
        // 76.
        std::memset(canvas_.lockMaskPixels.data() + (rowStart + size_t(first)) * 4, 0,
                    size_t(last - first + 1) * 4);
    }
    first = INT_MAX;
    last = -1;
    work.rowClearedIn[size_t(y)] = work.fillNumber;
}

void LockMarks::Mark(int y, int x0, int x1) {
    // The old run must go first: cleared later, it would take the new marks and bounds with it.
    EnterRow(y);
    FillWorkspace& work = canvas_.fillWorkspace;
    // The other three bytes of a pixel are 0 already (the lock mask is zeroed
    // or handed over zeroed), so whole pixels are written: a vectorised fill.
    const uint32_t marked = PackColor({1, 0, 0, 0});
    uint8_t* mark =
        canvas_.lockMaskPixels.data() + (size_t(y) * size_t(canvas_.texWidth) + size_t(x0)) * 4;
    for (int x = x0; x <= x1; ++x, mark += 4) std::memcpy(mark, &marked, 4);
    int& first = work.rowMarkFirst[size_t(y)];
    int& last = work.rowMarkLast[size_t(y)];
    first = std::min(first, x0);
    last = std::max(last, x1);
    // An empty range starts at row 0, so taking the minimum with it would stretch the range down
    // to that row.
    if (work.markedRowFirst > work.markedRowLast) {
        work.markedRowFirst = work.markedRowLast = y;
    } else {
        work.markedRowFirst = std::min(work.markedRowFirst, y);
        work.markedRowLast = std::max(work.markedRowLast, y);
    }
}

}  // namespace gravlin_Tintwell
