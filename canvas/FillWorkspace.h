#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gravlin_Tintwell {

// A filled run [x, x1] of row y whose neighbour rows are still to be scanned,
// and the run of row parentY it was found from, which need not be scanned again.
struct FillSeed {
    int x = 0, y = 0;
    int parentY = 0, parentX0 = 1, parentX1 = 0;
    int x1 = 0;
};

// Scratch kept between fills so that a small fill costs what its region costs:
// the seed stack, and which bytes of lockMaskPixels the last fill or lock build
// set, so the next one clears those instead of the whole canvas.
//
// The record is trusted only while lockMaskPixels is the same buffer (address,
// size and row width) that it was written for; code outside the fills may
// replace the lock mask only with a zeroed buffer.
struct FillWorkspace {
    std::vector<FillSeed> seeds;

    const uint8_t* markedBuffer = nullptr;
    size_t markedBytes = 0;
    int markedWidth = 0;
    int markedRowFirst = 0, markedRowLast = -1;  // rows holding marks
    std::vector<int> rowMarkFirst, rowMarkLast;  // per row: marked x range, empty if first > last
    // Rows whose previous marks are cleared already in the current marking:
    // rowClearedIn[y] == fillNumber. 64 bits never wrap.
    uint64_t fillNumber = 0;
    std::vector<uint64_t> rowClearedIn;
};

}  // namespace gravlin_Tintwell
