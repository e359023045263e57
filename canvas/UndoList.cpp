/*
 * Records canvas changes as copies of 64 x 64 tiles and moves steps between an undo and a redo
 * list. Begin opens a step, Save copies tiles into the newest step before they are overwritten,
 * and Finish drops the copies that equal the canvas. Undo and Redo finish the newest step, then
 * swap the written rows of the step they take with the canvas. newestIsNew_ decides when redo
 * steps are dropped, and Update must run when a list fills or empties, because writers are ignored
 * while watching_ is false.
 */
#include "canvas/UndoList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gravlin_Tintwell {
namespace {

struct TileRect {
    int x0, y0, w, h;
};

// Tiles at the right and last row are cut to the canvas: at 200 x 150 with 4 tiles per row, index
// 11 starts at (192, 128) and is 8 wide and 22 high.
TileRect RectOf(int width, int height, int tilesX, int32_t index) {
    const int x0 = (index % tilesX) * UndoList::kTile, y0 = (index / tilesX) * UndoList::kTile;
    return {x0, y0, std::min(UndoList::kTile, width - x0), std::min(UndoList::kTile, height - y0)};
}

size_t RowOffset(int width, int x, int y) {
    return (size_t(y) * size_t(width) + size_t(x)) * 4;
}

// Calls fn(row) for every row whose bit is set, lowest first, until fn
// returns false; returns false when it stopped.
template <typename Fn>
bool EachRow(uint64_t rows, Fn&& fn) {
    // rows & (rows - 1) clears the lowest set bit, so 1100 becomes 1000 and then 0.
    for (; rows != 0; rows &= rows - 1)
        if (!fn(std::countr_zero(rows))) return false;
    return true;
}

// Exchanges n bytes (a multiple of 4) of a and b in one pass, a block at a
// time in registers.
void SwapBytes(uint8_t* a, uint8_t* b, size_t n) {
    constexpr size_t kBlock = 64;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        uint8_t x[kBlock], y[kBlock];
        std::memcpy(x, a + i, kBlock);
        std::memcpy(y, b + i, kBlock);
        std::memcpy(a + i, y, kBlock);
        std::memcpy(b + i, x, kBlock);
    }
    // Rows of a cut tile can be shorter than a block: 8 pixels are 32 bytes and are swapped here
    // alone.
    for (; i < n; ++i) std::swap(a[i], b[i]);
}

}  // namespace

bool UndoList::CanUndo() const {
    // The newest of several steps may still be empty, but Begin finished the one before it, and
    // Finish removes empty steps.
    return steps_.size() > 1 || (steps_.size() == 1 && !steps_.front().Empty());
}

bool UndoList::CanRedo() const {
    // Changes of a new step clear the redo steps once it is finished.
    const bool newChanges = newestIsNew_ && !steps_.empty() && !steps_.back().Empty();
    return !redo_.empty() && !newChanges;
}

void UndoList::clear() {
    steps_ = {};
    redo_ = {};
    spare_ = {};
    spareBytes_ = 0;
    newestIsNew_ = false;
    Update();
}

UndoList::Step UndoList::NewStep(int width, int height) {
    Step s;
    s.width = std::max(width, 0);
    s.height = std::max(height, 0);
    // Rounds up so that a cut tile gets a slot: 200 pixels need (200 + 63) / 64 = 4 tiles.
    s.tilesX = (s.width + kTile - 1) / kTile;
    s.tilesY = (s.height + kTile - 1) / kTile;
    s.slot.assign(size_t(s.tilesX) * size_t(s.tilesY), -1);
    s.rows.assign(s.slot.size(), 0);
    return s;
}

void UndoList::Begin(const uint8_t* pixels, size_t bytes, int width, int height, int limit) {
    // Must run before the push, because Finish works on the last step in the list.
    Finish(pixels, bytes, width, height, limit);
    steps_.push_back(NewStep(width, height));
    newestIsNew_ = true;
    Update();
}

void UndoList::Save(const uint8_t* pixels, size_t bytes, int width, int height, int x, int y,
                    int count) {
    if (steps_.empty()) {
        // The canvas moves away from the state the redo steps continue.
        ClearRedo();
        return;
    }
    Step& s = steps_.back();
    if (!Fits(s, bytes, width, height)) return;
    // After an undo the newest step is an older one. Painting now joins it and moves the canvas
    // off the state from which the redo steps continue, so they go.
    if (!newestIsNew_ && !redo_.empty()) ClearRedo();
    if (y < 0 || y >= height || count <= 0) return;
    // 64-bit sums keep x + count from overflowing. With x = 60 and count = 10, pixels 60 to 69
    // touch tile columns 0 and 1.
    const int64_t first = std::max<int64_t>(x, 0);
    const int64_t last = std::min<int64_t>(int64_t(x) + count, width) - 1;
    if (first > last) return;
    const int32_t row = (y / kTile) * s.tilesX;
    const uint64_t bit = uint64_t(1) << (y % kTile);
    for (int32_t t = row + int32_t(first / kTile), end = row + int32_t(last / kTile); t <= end;
         ++t) {
        // The whole tile is copied at its first write. Rows announced later need no new copy: they
        // have not changed since, so the kept ones still show the old state, and setting their bit
        // is enough.
        if (s.slot[size_t(t)] < 0) KeepTile(s, t, pixels);
        s.rows[size_t(t)] |= bit;
    }
}

void UndoList::SaveLinear(const uint8_t* pixels, size_t bytes, int width, int height, int64_t first,
                          int64_t count) {
    // Tested once here, so the runs call Save directly. If the first run empties redo_ with no
    // undo step left, the later runs find nothing to do.
    if (!watching_) return;
    ForEachRowRun(width, height, first, count,
                  [&](int x, int y, int n) { Save(pixels, bytes, width, height, x, y, n); });
}

void UndoList::KeepTile(Step& s, int32_t index, const uint8_t* pixels) {
    const TileRect r = RectOf(s.width, s.height, s.tilesX, index);
    const size_t rowBytes = size_t(r.w) * 4, n = rowBytes * size_t(r.h);
    std::vector<uint8_t> kept = TakeBuffer();
    kept.reserve(n);
    for (int row = 0; row < r.h; ++row) {
        const uint8_t* from = pixels + RowOffset(s.width, r.x0, r.y0 + row);
        kept.insert(kept.end(), from, from + rowBytes);
    }
    // Taken before the push, so the size is the position the new tile gets.
    s.slot[size_t(index)] = int32_t(s.tiles.size());
    s.tiles.push_back({index, std::move(kept)});
    s.bytes += n;
}

void UndoList::Finish(const uint8_t* pixels, size_t bytes, int width, int height, int limit) {
    if (steps_.empty()) return;
    Step& s = steps_.back();
    if (Fits(s, bytes, width, height)) {
        // Closes gaps in place. With tiles A, B, C, checked = 1 and B unchanged, C moves to
        // position 1, its slot becomes 1 and the list shrinks to 2. A dropped tile gets slot -1
        // and no rows, so a later write copies it afresh.
        size_t keep = s.checked;
        for (size_t i = s.checked; i < s.tiles.size(); ++i) {
            if (Unchanged(s, s.tiles[i], pixels)) {
                s.slot[size_t(s.tiles[i].index)] = -1;
                s.rows[size_t(s.tiles[i].index)] = 0;
                s.bytes -= s.tiles[i].bytes.size();
                Recycle(s.tiles[i].bytes);
                continue;
            }
            if (keep != i) s.tiles[keep] = std::move(s.tiles[i]);
            s.slot[size_t(s.tiles[keep].index)] = int32_t(keep);
            ++keep;
        }
        s.tiles.resize(keep);
        s.checked = keep;
    }
    // Comes before ClearRedo and the limit, so an empty step costs neither redo steps nor an old
    // undo step.
    if (s.Empty()) {
        steps_.pop_back();
        newestIsNew_ = false;
        Update();
        return;
    }
    if (newestIsNew_) ClearRedo();
    const size_t most = size_t(std::max(limit, 1));
    if (steps_.size() > most) {
        // 11 steps with a limit of 10 give an end one past the oldest. Their buffers are recycled
        // before the erase destroys them.
        const auto end = steps_.begin() + std::ptrdiff_t(steps_.size() - most);
        for (auto it = steps_.begin(); it != end; ++it) Recycle(*it);
        steps_.erase(steps_.begin(), end);
    }
}

bool UndoList::Unchanged(const Step& s, const Tile& tile, const uint8_t* pixels) {
    const TileRect r = RectOf(s.width, s.height, s.tilesX, tile.index);
    const size_t rowBytes = size_t(r.w) * 4;
    // Stops at the first differing row. Rows never announced are not compared.
    return EachRow(s.rows[size_t(tile.index)], [&](int row) {
        return std::memcmp(tile.bytes.data() + size_t(row) * rowBytes,
                           pixels + RowOffset(s.width, r.x0, r.y0 + row), rowBytes) == 0;
    });
}

void UndoList::SwapWithCanvas(Step& s, uint8_t* pixels, ChangedTiles* changed) {
    for (Tile& tile : s.tiles) {
        const TileRect r = RectOf(s.width, s.height, s.tilesX, tile.index);
        if (changed) changed->MarkRun(s.width, s.height, r.x0, r.y0, r.w);
        const size_t rowBytes = size_t(r.w) * 4;
        EachRow(s.rows[size_t(tile.index)], [&](int row) {
            SwapBytes(pixels + RowOffset(s.width, r.x0, r.y0 + row),
                      tile.bytes.data() + size_t(row) * rowBytes, rowBytes);
            return true;
        });
    }
}

UndoList::Result UndoList::Undo(uint8_t* pixels, size_t bytes, int width, int height, int limit,
                                ChangedTiles* changed) {
    Finish(pixels, bytes, width, height, limit);
    if (steps_.empty()) return Result::Nothing;
    Step s = std::move(steps_.back());
    steps_.pop_back();
    newestIsNew_ = false;
    Result result = Result::WrongSize;
    std::shared_ptr<UndoAction> action;
    if (Fits(s, bytes, width, height)) {
        SwapWithCanvas(s, pixels, changed);
        action = s.action;
        redo_.push_back(std::move(s));
        result = Result::Done;
    }
    Update();
    // Runs last, when both lists and watching_ are up to date. The local shared_ptr keeps the
    // action alive even if the call empties the list.
    if (action) action->Undo();
    return result;
}

UndoList::Result UndoList::Redo(uint8_t* pixels, size_t bytes, int width, int height, int limit,
                                ChangedTiles* changed) {
    Finish(pixels, bytes, width, height, limit);
    // Finish has just cleared redo_ if the newest step is new and holds changes.
    if (redo_.empty()) return Result::Nothing;
    Step s = std::move(redo_.back());
    redo_.pop_back();
    Result result = Result::WrongSize;
    std::shared_ptr<UndoAction> action;
    if (Fits(s, bytes, width, height)) {
        SwapWithCanvas(s, pixels, changed);
        action = s.action;
        steps_.push_back(std::move(s));
        newestIsNew_ = false;
        result = Result::Done;
    }
    Update();
    if (action) action->Redo();
    return result;
}

std::vector<uint8_t> UndoList::TakeBuffer() {
    if (spare_.empty()) return {};
    std::vector<uint8_t> buffer = std::move(spare_.back());
    spare_.pop_back();
    // Uses capacity, as Recycle does. Counting size would let spareBytes_ drift.
    spareBytes_ -= buffer.capacity();
    buffer.clear();
    return buffer;
}

void UndoList::Recycle(std::vector<uint8_t>& buffer) {
    const size_t bytes = buffer.capacity();
    // 2 MiB holds 128 full tiles of 16384 bytes. A refused buffer stays with its owner and is
    // freed with it.
    if (bytes == 0 || spareBytes_ + bytes > kSpareBytes) return;
    spareBytes_ += bytes;
    spare_.push_back(std::move(buffer));
    buffer = {};
}

void UndoList::Recycle(Step& s) {
    for (Tile& tile : s.tiles) Recycle(tile.bytes);
}

void UndoList::ClearRedo() {
    for (Step& s : redo_) Recycle(s);
    redo_ = {};
    Update();
}

size_t UndoList::MemoryBytes() const {
    size_t total = spareBytes_;
    for (const auto* list : {&steps_, &redo_})
        for (const Step& s : *list)
            total += s.bytes + s.slot.capacity() * sizeof(int32_t) +
                     s.rows.capacity() * sizeof(uint64_t) + s.tiles.capacity() * sizeof(Tile);
    return total;
}

size_t UndoList::TileBytes() const {
    size_t total = 0;
    for (const auto* list : {&steps_, &redo_})
        for (const Step& s : *list) total += s.bytes;
    return total;
}

std::vector<uint8_t> UndoList::StateBefore(size_t index, std::vector<uint8_t> pixels) const {
    // Goes from the newest step down to index itself, so older rows overwrite newer ones. An index
    // at or past the end leaves pixels as they are.
    for (size_t i = steps_.size(); i-- > index;) {
        const Step& s = steps_[i];
        if (!Fits(s, pixels.size(), s.width, s.height)) continue;
        for (const Tile& tile : s.tiles) {
            const TileRect r = RectOf(s.width, s.height, s.tilesX, tile.index);
            const size_t rowBytes = size_t(r.w) * 4;
            EachRow(s.rows[size_t(tile.index)], [&](int row) {
                std::memcpy(pixels.data() + RowOffset(s.width, r.x0, r.y0 + row),
                            tile.bytes.data() + size_t(row) * rowBytes, rowBytes);
                return true;
            });
        }
    }
    return pixels;
}

void UndoList::PushWhole(const uint8_t* bytes, int width, int height) {
    Step s = NewStep(width, height);
    for (int32_t t = 0; t < int32_t(s.slot.size()); ++t) {
        KeepTile(s, t, bytes);
        const int h = RectOf(s.width, s.height, s.tilesX, t).h;
        // Shifting a 64-bit value by 64 is undefined, so a full tile has its own case. A height of
        // 22 sets bits 0 to 21.
        s.rows[size_t(t)] = h == kTile ? ~uint64_t(0) : (uint64_t(1) << h) - 1;
    }
    // Marks every tile as compared, so Finish keeps the step even where it equals the canvas.
    s.checked = s.tiles.size();
    steps_.push_back(std::move(s));
    newestIsNew_ = false;
    Update();
}

void UndoList::PushAction(std::shared_ptr<UndoAction> action, const uint8_t* pixels, size_t bytes,
                          int width, int height, int limit) {
    // Going through Begin and Finish applies the limit and clears the redo steps. A null action
    // leaves the step empty, and Finish removes it.
    Begin(pixels, bytes, width, height, limit);
    AttachAction(std::move(action));
    Finish(pixels, bytes, width, height, limit);
}

void UndoList::AttachAction(std::shared_ptr<UndoAction> action) {
    // Ignored when no step was begun since the last undo or redo. A second action replaces the
    // first.
    if (!steps_.empty() && newestIsNew_) steps_.back().action = std::move(action);
}

const UndoAction* UndoList::NewestAction() const {
    return steps_.empty() ? nullptr : steps_.back().action.get();
}

}  // namespace gravlin_Tintwell
