#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gravlin_Tintwell {

// The undo snapshots, oldest first. Behaves as a list of byte buffers; buffers
// dropped at the limit or undone are kept for the next snapshots, so steady
// painting and runs of undos reuse memory instead of allocating or freeing a
// canvas-sized block each time. At most `limit` buffers are held in all
// (snapshots plus kept ones): never more than a full list.
class UndoList {
public:
    using Buffer = std::vector<uint8_t>;

    size_t size() const { return snapshots_.size(); }
    bool empty() const { return snapshots_.empty(); }
    const Buffer& operator[](size_t i) const { return snapshots_[i]; }
    const Buffer& front() const { return snapshots_.front(); }
    const Buffer& back() const { return snapshots_.back(); }
    auto begin() const { return snapshots_.begin(); }
    auto end() const { return snapshots_.end(); }

    // Drops every snapshot and frees all memory.
    void clear();

    // Appends a copy of bytes[0, count), first dropping the oldest while the
    // list holds `limit` or more (so at least one snapshot is always kept).
    void PushCopy(const uint8_t* bytes, size_t count, int limit);

    // Appends a snapshot as it is (stored or prepared elsewhere).
    void PushBack(Buffer snapshot) { snapshots_.push_back(std::move(snapshot)); }

    // Removes the newest snapshot, keeping its memory for reuse.
    void PopBack();

    // Bytes held: every snapshot plus the kept buffers.
    size_t MemoryBytes() const;

private:
    std::vector<Buffer> snapshots_;
    std::vector<Buffer> spares_;
};

}  // namespace gravlin_Tintwell
