/*
 * Splits linear runs into row marks, and rebuilds the tile grid wholly marked when the canvas size
 * changes.
 */
#include "canvas/ChangedTiles.h"

#include <algorithm>

namespace gravlin_Tintwell {

void ChangedTiles::MarkLinear(int width, int height, int64_t first, int64_t count) {
    if (width != width_ || height != height_) return Resize(width, height);
    if (all_) return;
    ForEachRowRun(width, height, first, count,
                  [&](int x, int y, int n) { MarkRun(width, height, x, y, n); });
}

void ChangedTiles::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounds up so a partial edge tile counts: width 100 gives 163 / 64 = 2.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    marks_.assign(size_t(tilesX_) * size_t(tilesY_), 0);
    MarkAll();
}

void ChangedTiles::Clear() {
    // Take zeroes marks as it visits them, except when all_ is set, so older ones are wiped here.
    if (all_) std::fill(marks_.begin(), marks_.end(), uint8_t(0));
    any_ = all_ = false;
}

}  // namespace gravlin_Tintwell
