#include "canvas/ChangedTiles.h"

#include <algorithm>

namespace gravlin_Tintwell {

void ChangedTiles::MarkLinear(int width, int height, int64_t first, int64_t count) {
    if (width != width_ || height != height_) return Resize(width, height);
    if (all_ || width <= 0) return;
    const int64_t total = int64_t(width) * int64_t(height);
    if (first < 0) {
        count += first;
        first = 0;
    }
    count = std::min(count, total - first);
    while (count > 0) {
        const int64_t y = first / width, x = first % width;
        const int64_t n = std::min<int64_t>(count, width - x);
        MarkRun(width, height, int(x), int(y), int(n));
        first += n;
        count -= n;
    }
}

void ChangedTiles::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    marks_.assign(size_t(tilesX_) * size_t(tilesY_), 0);
    MarkAll();
}

void ChangedTiles::Clear() {
    if (all_) std::fill(marks_.begin(), marks_.end(), uint8_t(0));
    any_ = all_ = false;
}

}  // namespace gravlin_Tintwell
