#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gravlin_Tintwell {

// Calls fn(x, y, n) for the parts of `count` pixels from pixel index `first`
// (y * width + x) that lie on each row of a width x height canvas, row after
// row, the part off the canvas left out.
template <class Fn>
void ForEachRowRun(int width, int height, int64_t first, int64_t count, Fn&& fn) {
    if (width <= 0) return;
    const int64_t total = int64_t(width) * int64_t(height);
    if (first < 0) {
        count += first;
        first = 0;
    }
    count = count < total - first ? count : total - first;
    while (count > 0) {
        const int64_t y = first / width, x = first % width;
        const int64_t n = count < width - x ? count : width - x;
        fn(int(x), int(y), int(n));
        first += n;
        count -= n;
    }
}

// Which 64 x 64 tiles of the canvas were written since the screen's copy was
// last brought up to date, so that a frame composes and copies only those.
// Every writer of the artwork marks what it changes (CanvasModel::WillChange);
// whatever replaces the buffers marks everything.
class ChangedTiles {
public:
    static constexpr int kTile = 64;

    // Pixels [x, x + count) of row y of a width x height canvas (the part on
    // it). A canvas of another size than the last one marks everything.
    void MarkRun(int width, int height, int x, int y, int count) {
        if (width != width_ || height != height_) return Resize(width, height);
        if (all_ || y < 0 || y >= height || count <= 0) return;
        const int x0 = x < 0 ? 0 : x, x1 = x + count > width ? width : x + count;
        if (x0 >= x1) return;
        uint8_t* row = &marks_[size_t(y / kTile) * size_t(tilesX_)];
        for (int t = x0 / kTile; t <= (x1 - 1) / kTile; ++t) row[t] = 1;
        any_ = true;
    }
    // `count` pixels from pixel index `first` (y * width + x), row after row.
    void MarkLinear(int width, int height, int64_t first, int64_t count);
    void MarkAll() { all_ = any_ = true; }

    bool Any() const { return any_; }
    bool All() const { return all_; }

    // Calls fn(x, y, w, h) for each run of marked tiles along a tile row, as
    // a rectangle of pixels (clipped to the canvas), bottom row first, then
    // clears the marks. The whole width x height canvas, as one rectangle,
    // when all is marked or the canvas is not the size marked for.
    template <class Fn>
    void Take(int width, int height, Fn&& fn) {
        if (width != width_ || height != height_) Resize(width, height);
        if (!any_) return;
        if (all_) {
            fn(0, 0, width_, height_);
        } else {
            for (int ty = 0; ty < tilesY_; ++ty) {
                uint8_t* row = &marks_[size_t(ty) * size_t(tilesX_)];
                for (int tx = 0; tx < tilesX_;) {
                    if (!row[tx]) {
                        ++tx;
                        continue;
                    }
                    const int start = tx;
                    while (tx < tilesX_ && row[tx]) row[tx++] = 0;
                    const int x = start * kTile, y = ty * kTile;
                    fn(x, y, Clip(x, tx * kTile, width_), Clip(y, (ty + 1) * kTile, height_));
                }
            }
        }
        Clear();
    }

private:
    static int Clip(int from, int to, int size) { return (to < size ? to : size) - from; }
    void Resize(int width, int height);
    void Clear();

    int width_ = -1, height_ = -1, tilesX_ = 0, tilesY_ = 0;
    std::vector<uint8_t> marks_;  // per tile, row-major from the bottom left
    bool any_ = true, all_ = true;
};

}  // namespace gravlin_Tintwell
