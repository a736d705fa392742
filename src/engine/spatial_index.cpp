/*
 * Files entries in a hash table whose buckets are trees, sorted by id and heap-ordered by
 * priority. `place` and `remove` keep the counts and the bits of the grids in use, which let
 * searches skip empty grids; `link` and `unlink` change only the trees, so `grow` can relink
 * without counting again.
 */
#include "engine/spatial_index.h"

#include <utility>

#include "engine/instance.h"

namespace omb {
namespace {

/// A tree's balance, the same in every run: the larger, the nearer the root. Distinct for distinct ids.
std::uint64_t priorityOf(const SpatialIndex::Entry& entry) {
    // An odd factor modulo 2^64 maps no two ids to one value.
    return entry.order * 0x9e3779b97f4a7c15U;
}

}  // namespace

void SpatialIndex::place(Entry& entry, Box box) {
    if (box.width() <= 0 || box.height() <= 0) {
        remove(entry);
        return;
    }
    // A 40 by 10 box passes the cells of 16 and 32 and gets grid 2, with cells of 64; a left edge
    // at 130 then gives column 130 >> 6 = 2.
    int grid = 0;
    while (grid + 1 < gridCount && 1 << (finestShift + grid) < std::max(box.width(), box.height())) ++grid;
    const Cell cell{grid, box.left >> (finestShift + grid), box.top >> (finestShift + grid)};

    entry.box = box;
    if (entry.filed && entry.cell == cell) return;
    // This must come before the cell changes, as unlinking finds the bucket and the grid's count
    // through the old one.
    remove(entry);
    if (count_ == buckets_.size()) grow();
    entry.cell = cell;
    entry.order = entry.instance->id();
    link(entry);
    ++count_;
    ++entriesInGrid_[grid];
    gridsInUse_ |= 1U << grid;
}

void SpatialIndex::remove(Entry& entry) {
    if (!entry.filed) return;
    unlink(entry);
    --count_;
    if (--entriesInGrid_[entry.cell.grid] == 0) gridsInUse_ &= ~(1U << entry.cell.grid);
}

void SpatialIndex::link(Entry& entry) {
    Entry* parent = nullptr;
    Entry** at = &buckets_[bucketOf(entry.cell)];
    while (*at) {
        parent = *at;
        at = entry.order < parent->order ? &parent->left : &parent->right;
    }
    *at = &entry;
    entry.parent = parent;
    entry.left = entry.right = nullptr;
    entry.filed = true;
    while (entry.parent && priorityOf(*entry.parent) < priorityOf(entry)) rotateUp(entry);
}

void SpatialIndex::unlink(Entry& entry) {
    // The child of higher priority goes up each time, which keeps the heap order of the rest while
    // the entry sinks to a leaf.
    while (entry.left || entry.right) {
        Entry* child = !entry.left || (entry.right && priorityOf(*entry.right) > priorityOf(*entry.left))
                           ? entry.right
                           : entry.left;
        rotateUp(*child);
    }
    // `linkTo` reads the parent, so the link is cleared before the parent is.
    linkTo(entry) = nullptr;
    entry.parent = nullptr;
    entry.filed = false;
}

void SpatialIndex::rotateUp(Entry& entry) {
    Entry& parent = *entry.parent;
    // Taken before the rotation, while `parent` still hangs there.
    Entry*& toParent = linkTo(parent);
    if (parent.left == &entry) {
        parent.left = std::exchange(entry.right, &parent);
        if (parent.left) parent.left->parent = &parent;
    } else {
        parent.right = std::exchange(entry.left, &parent);
        if (parent.right) parent.right->parent = &parent;
    }
    entry.parent = parent.parent;
    parent.parent = &entry;
    toParent = &entry;
}

void SpatialIndex::grow() {
    // Collected first, because `link` overwrites the pointers that `nextOf` walks.
    std::vector<Entry*> entries;
    entries.reserve(count_);
    for (Entry* root : buckets_) {
        for (Entry* entry = leftmost(root); entry; entry = nextOf(entry)) entries.push_back(entry);
    }
    // Doubling keeps the size a power of two, which the mask in `bucketOf` needs.
    buckets_.assign(buckets_.size() * 2, nullptr);
    for (Entry* entry : entries) link(*entry);
}

}  // namespace omb
