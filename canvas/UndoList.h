#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/ChangedTiles.h"
#include "canvas/UndoAction.h"

namespace gravlin_Tintwell {

// The undo and redo steps of a canvas. A step holds only the tiles of the
// canvas that changed after it began, as they were before: a small stroke
// costs a few tiles, not a copy of the whole canvas.
//
// A step begins (Begin) where undo is to return to; every writer of the
// canvas calls SaveRun / SaveLinear before it changes pixels, and the newest
// step copies each tile the first time it is written and notes which of its
// rows are written. Finish drops the tiles that ended up unchanged and
// removes a step that changed nothing, so an empty stroke never pushes a real
// one out of the list. Undo and redo exchange the written rows with the
// canvas: a tile is one copy, of the state the canvas does not show, so
// taking a step copies each tile once, and undo and redo move only the rows
// the step wrote.
class UndoList {
public:
    static constexpr int kTile = 64;  // tile side in pixels

    enum class Result { Done, Nothing, WrongSize };

    // Undo steps, oldest first (the newest may still be collecting tiles).
    size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    size_t RedoSize() const { return redo_.size(); }
    // True when an undo would change the canvas (a step with a saved tile, or
    // an older one).
    bool CanUndo() const;
    bool CanRedo() const;

    // Drops every step and frees all memory.
    void clear();

    // A new step: the canvas of width x height as it is now is what undoing
    // it returns to. The previous step is finished first.
    void Begin(const uint8_t* pixels, size_t bytes, int width, int height, int limit);

    // Keeps what pixels [x, x + count) of row y hold before they change (the
    // part on the canvas). Cheap when nothing is watching.
    void SaveRun(const uint8_t* pixels, size_t bytes, int width, int height, int x, int y,
                 int count) {
        if (watching_) Save(pixels, bytes, width, height, x, y, count);
    }
    // The same for `count` pixels from pixel index `first` (y * width + x),
    // wrapping from one row to the next.
    void SaveLinear(const uint8_t* pixels, size_t bytes, int width, int height, int64_t first,
                    int64_t count);

    // Ends the newest step: tiles equal to the canvas are dropped; a step left
    // empty is removed; a new step that holds changes clears the redo steps,
    // and the oldest steps go while more than `limit` remain (at least one).
    void Finish(const uint8_t* pixels, size_t bytes, int width, int height, int limit);

    // Finishes the newest step, then swaps the newest undo (redo) step with the
    // canvas and moves it to the other list. A step of another canvas size is
    // dropped (WrongSize). The tiles swapped are marked in `changed`.
    Result Undo(uint8_t* pixels, size_t bytes, int width, int height, int limit,
                ChangedTiles* changed = nullptr);
    Result Redo(uint8_t* pixels, size_t bytes, int width, int height, int limit,
                ChangedTiles* changed = nullptr);

    // Bytes held by every step, undo and redo: the kept tiles, their index,
    // and the spare buffers.
    size_t MemoryBytes() const;
    // Of those, the bytes of the kept tiles.
    size_t TileBytes() const;

    // The canvas as undoing steps newest .. index would leave it, from the
    // canvas `pixels` as it is now (for checks and tests).
    std::vector<uint8_t> StateBefore(size_t index, std::vector<uint8_t> pixels) const;

    // Appends a finished step that returns the whole canvas to `bytes`.
    void PushWhole(const uint8_t* bytes, int width, int height);

    // A step of another kind: finishes the newest step, then appends a step
    // that only calls `action` (no pixels); it clears the redo steps as a
    // change does.
    void PushAction(std::shared_ptr<UndoAction> action, const uint8_t* pixels, size_t bytes,
                    int width, int height, int limit);
    // Joins `action` to the step being taken (between Begin and Finish), so
    // that one undo reverts both; the step is kept even if no pixel changed.
    void AttachAction(std::shared_ptr<UndoAction> action);
    // The action of the newest undo step, or nullptr.
    const UndoAction* NewestAction() const;

private:
    struct Tile {
        int32_t index;  // tile number, row-major from the bottom left
        // Rows of the tile, bottom first. The rows written (the step's `rows`)
        // are as they were before the step while it is an undo step, as the
        // step left them while it is a redo step; the others are as the
        // canvas has them either way.
        std::vector<uint8_t> bytes;
    };
    struct Step {
        int width = 0, height = 0, tilesX = 0, tilesY = 0;
        std::vector<int32_t> slot;  // per tile: position in `tiles`, -1 when not kept
        // Per kept tile: bit r set when the step wrote to row r; the other
        // rows are as they were when the step began.
        std::vector<uint64_t> rows;
        std::vector<Tile> tiles;
        size_t checked = 0;  // tiles[0, checked) are known to differ from the canvas
        size_t bytes = 0;    // tile bytes held
        std::shared_ptr<UndoAction> action;  // what else the step undoes
        bool Empty() const { return tiles.empty() && !action; }
    };

    static Step NewStep(int width, int height);
    static bool Fits(const Step& s, size_t bytes, int width, int height) {
        return s.width == width && s.height == height &&
               bytes == size_t(width) * size_t(height) * 4;
    }
    void Save(const uint8_t* pixels, size_t bytes, int width, int height, int x, int y, int count);
    void KeepTile(Step& s, int32_t index, const uint8_t* pixels);
    // True when the tile's written rows equal the canvas: the step left it
    // as it was.
    static bool Unchanged(const Step& s, const Tile& tile, const uint8_t* pixels);
    // Dropped tiles' buffers serve the next tiles: a stroke on a full list
    // then takes no fresh memory (nor its page faults) from the system.
    std::vector<uint8_t> TakeBuffer();
    void Recycle(std::vector<uint8_t>& buffer);
    void Recycle(Step& s);
    // Exchanges each tile's written rows with the canvas: undoing a step
    // leaves the tiles as the step left them, for redo, and redoing it the
    // reverse.
    static void SwapWithCanvas(Step& s, uint8_t* pixels, ChangedTiles* changed);
    void ClearRedo();
    void Update() { watching_ = !steps_.empty() || !redo_.empty(); }

    std::vector<Step> steps_, redo_;
    static constexpr size_t kSpareBytes = size_t(2) << 20;  // at most this much kept spare
    std::vector<std::vector<uint8_t>> spare_;
    size_t spareBytes_ = 0;
    bool watching_ = false;
    bool newestIsNew_ = false;  // the newest step began after the last undo or redo
};

}  // namespace gravlin_Tintwell
