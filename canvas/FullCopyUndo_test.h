#pragma once

// For tests: undo in its plainest form, a whole copy of the canvas per step,
// with the same rules as the canvas's undo: a step that changed nothing is
// dropped when it ends, the oldest goes beyond the limit, undone steps are
// kept for redo until the next change.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace gravlin_Tintwell::testing {

class FullCopyUndo {
public:
    explicit FullCopyUndo(int limit) : limit_(std::max(limit, 1)) {}

    void Begin(const std::vector<uint8_t>& pixels) {
        Finish(pixels);
        undo_.push_back(pixels);
        open_ = true;
    }
    void Finish(const std::vector<uint8_t>& pixels) {
        if (!open_) return;
        open_ = false;
        if (undo_.back() == pixels) {
            undo_.pop_back();
            return;
        }
        redo_.clear();
        while (int(undo_.size()) > limit_) undo_.erase(undo_.begin());
    }
    bool Undo(std::vector<uint8_t>& pixels) {
        Finish(pixels);
        if (undo_.empty()) return false;
        redo_.push_back(pixels);
        pixels = undo_.back();
        undo_.pop_back();
        return true;
    }
    bool Redo(std::vector<uint8_t>& pixels) {
        Finish(pixels);
        if (redo_.empty()) return false;
        undo_.push_back(pixels);
        pixels = redo_.back();
        redo_.pop_back();
        return true;
    }
    size_t UndoSize() const { return undo_.size(); }
    size_t RedoSize() const { return redo_.size(); }

private:
    int limit_;
    bool open_ = false;
    std::vector<std::vector<uint8_t>> undo_, redo_;
};

}  // namespace gravlin_Tintwell::testing
