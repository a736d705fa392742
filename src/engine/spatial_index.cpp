#include "engine/spatial_index.h"

#include <utility>

namespace omb {

void SpatialIndex::place(Entry& entry, Box box) {
    if (box.width() <= 0 || box.height() <= 0) {
        remove(entry);
        return;
    }
    int grid = 0;
    while (grid + 1 < gridCount && 1 << (finestShift + grid) < std::max(box.width(), box.height())) ++grid;
    const Cell cell{grid, box.left >> (finestShift + grid), box.top >> (finestShift + grid)};

    entry.box = box;
    if (entry.link && entry.cell == cell) return;
    remove(entry);
    if (count_ == buckets_.size()) grow();
    entry.cell = cell;
    link(entry);
    ++count_;
    ++entriesInGrid_[grid];
    gridsInUse_ |= 1U << grid;
}

void SpatialIndex::remove(Entry& entry) {
    if (!entry.link) return;
    *entry.link = entry.next;
    if (entry.next) entry.next->link = entry.link;
    entry.link = nullptr;
    --count_;
    if (--entriesInGrid_[entry.cell.grid] == 0) gridsInUse_ &= ~(1U << entry.cell.grid);
}

void SpatialIndex::link(Entry& entry) {
    Entry*& first = buckets_[bucketOf(entry.cell)];
    entry.next = first;
    entry.link = &first;
    if (first) first->link = &entry.next;
    first = &entry;
}

void SpatialIndex::grow() {
    const std::vector<Entry*> old = std::exchange(buckets_, std::vector<Entry*>(buckets_.size() * 2));
    for (Entry* entry : old) {
        while (entry) link(*std::exchange(entry, entry->next));
    }
}

}  // namespace omb
