/*
 * Moves byte buffers between snapshots_, the live undo list, and spares_, whose contents no longer
 * matter, so a new snapshot goes into memory already allocated when a large enough buffer is at
 * hand.
 */
#include "canvas/UndoList.h"

#include <algorithm>

namespace gravlin_Tintwell {

void UndoList::clear() {
    snapshots_ = {};
    spares_ = {};
}

void UndoList::PushCopy(const uint8_t* bytes, size_t count, int limit) {
    Buffer slot;
    // With limit 3 and three snapshots, one pass drops the oldest and its buffer becomes the slot.
    // A limit of 0 or less empties the list first.
    while (!snapshots_.empty() && snapshots_.size() >= size_t(std::max(limit, 0))) {
        if (slot.capacity() < snapshots_.front().capacity()) slot = std::move(snapshots_.front());
        snapshots_.erase(snapshots_.begin());
    }
    if (slot.capacity() < count) {
        auto fits = std::find_if(spares_.begin(), spares_.end(),
                                 [&](const Buffer& b) { return b.capacity() >= count; });
        if (fits != spares_.end()) {
            slot.swap(*fits);
            spares_.erase(fits);
        }
    }
    slot.assign(bytes, bytes + count);
    snapshots_.push_back(std::move(slot));
    // Never hold more buffers than a full list would.
    const size_t keep = size_t(std::max(limit, 1));
    while (!spares_.empty() && snapshots_.size() + spares_.size() > keep) spares_.pop_back();
}

void UndoList::PopBack() {
    // The list must not be empty here.
    spares_.push_back(std::move(snapshots_.back()));
    snapshots_.pop_back();
}

size_t UndoList::MemoryBytes() const {
    size_t total = 0;
    for (const Buffer& b : spares_) total += b.capacity();
    for (const Buffer& b : snapshots_) total += b.capacity();
    return total;
}

}  // namespace gravlin_Tintwell
