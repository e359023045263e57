#pragma once

#include "canvas/CanvasModel.h"

namespace gravlin_Tintwell {

// Writes one fill's or lock build's marks into lockMaskPixels, which must read
// afterwards as a zeroed buffer with 1 in the first byte of each marked pixel.
//
// The previous marks are cleared row by row as the fill first looks at a row
// (EnterRow), just before it reads that row anyway, and the rows it never
// looks at are cleared when the marking ends. Clearing the whole previous
// region up front would stream the lock buffer through memory once more.
class LockMarks {
public:
    // Makes lockMaskPixels canvas-size; clears it all when it is not the buffer
    // the last marks were written to.
    explicit LockMarks(CanvasModel& canvas);
    // Clears what is left of the previous marks.
    ~LockMarks();
    LockMarks(const LockMarks&) = delete;
    LockMarks& operator=(const LockMarks&) = delete;

    const uint8_t* lock() const { return canvas_.lockMaskPixels.data(); }

    // Must come before any read of row y of the lock buffer.
    void EnterRow(int y) {
        FillWorkspace& work = canvas_.fillWorkspace;
        if (work.rowClearedIn[size_t(y)] != work.fillNumber) ClearPreviousMarks(y);
    }
    // Marks [x0, x1] of row y and records it for the next marking.
    void Mark(int y, int x0, int x1);

private:
    void ClearPreviousMarks(int y);

    CanvasModel& canvas_;
    int previousRowFirst_ = 0, previousRowLast_ = -1;
};

}  // namespace gravlin_Tintwell
