#include "canvas/UndoList.h"

#include <algorithm>

namespace gravlin_Tintwell {

void UndoList::clear() {
    snapshots_ = {};
    spare_ = {};
}

void UndoList::PushCopy(const uint8_t* bytes, size_t count, int limit) {
    Buffer slot;
    while (!snapshots_.empty() && snapshots_.size() >= size_t(std::max(limit, 0))) {
        if (slot.capacity() < snapshots_.front().capacity()) slot = std::move(snapshots_.front());
        snapshots_.erase(snapshots_.begin());
    }
    if (slot.capacity() < count && spare_.capacity() >= count) slot.swap(spare_);
    spare_ = {};  // at most one canvas of memory waits for reuse
    slot.assign(bytes, bytes + count);
    snapshots_.push_back(std::move(slot));
}

void UndoList::PopBack() {
    spare_ = std::move(snapshots_.back());
    snapshots_.pop_back();
}

size_t UndoList::MemoryBytes() const {
    size_t total = spare_.capacity();
    for (const Buffer& b : snapshots_) total += b.capacity();
    return total;
}

}  // namespace gravlin_Tintwell
