#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace omb {

class Instance;

/// Finds the boxes near a place at a cost that does not depend on how many there are elsewhere, nor, for the
/// first created of those that overlap, on how many crowd into one place.
///
/// A box is filed under the cell of its top-left corner, in the finest of a series of ever coarser grids
/// whose cells are at least as large as the box. The cells of all grids share one hash table, whose buckets
/// are trees ordered by creation, balanced by a priority that follows from the id. An entry carries its own
/// links, so moving one allocates nothing.
class SpatialIndex {
public:
    struct Cell {
        int grid = 0;
        int column = 0;
        int row = 0;

        friend bool operator==(Cell, Cell) = default;
    };

    struct Entry {
        Instance* instance = nullptr;
        Box box;
        Cell cell;
        bool filed = false;
        /// The instance's id, which orders its bucket.
        std::uint64_t order = 0;
        Entry* parent = nullptr;
        Entry* left = nullptr;
        Entry* right = nullptr;
    };

    /// Files the entry, or moves it. With an empty box it is removed.
    void place(Entry& entry, Box box);
    void remove(Entry& entry);

    /// Visits, in no particular order, every instance whose box overlaps the area. `visit` must move nothing.
    void query(Box area, auto&& visit) const {
        forEachCell(area, [&](Cell cell) {
            for (const Entry* entry = firstOf(cell); entry; entry = nextOf(entry)) {
                if (entry->cell == cell && entry->box.overlaps(area)) visit(*entry->instance);
            }
        });
    }

    /// Of the entries whose box overlaps the area and whose instance `accept` takes, the first created,
    /// unless `before` was created earlier still.
    const Entry* first(Box area, auto&& accept, const Entry* before = nullptr) const {
        const Entry* found = before;
        forEachCell(area, [&](Cell cell) {
            for (const Entry* entry = firstOf(cell); entry && (!found || entry->order < found->order);
                 entry = nextOf(entry)) {
                if (entry->cell == cell && entry->box.overlaps(area) && accept(*entry->instance)) {
                    found = entry;
                    break;
                }
            }
        });
        return found;
    }

private:
    static constexpr int finestShift = 4;
    static constexpr int gridCount = 27;

    /// Each cell that a box overlapping the area may be filed under, the cell of the area's own corner
    /// first: boxes of a size with it that are filed there overlap the area, which ends the search of a
    /// crowd there soonest.
    void forEachCell(Box area, auto&& visit) const {
        for (int grid = 0; grid < gridCount && gridsInUse_ >> grid != 0; ++grid) {
            if (entriesInGrid_[grid] == 0) continue;
            const int shift = finestShift + grid;
            const Cell corner{grid, area.left >> shift, area.top >> shift};
            visit(corner);
            for (int row = ((area.top + 1) >> shift) - 1; row <= (area.bottom - 1) >> shift; ++row) {
                for (int column = ((area.left + 1) >> shift) - 1; column <= (area.right - 1) >> shift;
                     ++column) {
                    if (const Cell cell{grid, column, row}; cell != corner) visit(cell);
                }
            }
        }
    }

    std::size_t bucketOf(Cell cell) const {
        const std::uint32_t rowStart =
            static_cast<std::uint32_t>(cell.row * gridCount + cell.grid) * 0x9e3779b1U;
        return ((rowStart >> 8U) + static_cast<std::uint32_t>(cell.column)) & (buckets_.size() - 1);
    }
    /// The earliest created of the cell's bucket.
    const Entry* firstOf(Cell cell) const { return leftmost(buckets_[bucketOf(cell)]); }
    template <class AnyEntry>
    static AnyEntry* leftmost(AnyEntry* entry) {
        while (entry && entry->left) entry = entry->left;
        return entry;
    }
    /// The one created next in the same bucket.
    template <class AnyEntry>
    static AnyEntry* nextOf(AnyEntry* entry) {
        if (entry->right) return leftmost(entry->right);
        while (entry->parent && entry->parent->right == entry) entry = entry->parent;
        return entry->parent;
    }
    /// The link that leads to the entry.
    Entry*& linkTo(const Entry& entry) {
        if (!entry.parent) return buckets_[bucketOf(entry.cell)];
        return entry.parent->left == &entry ? entry.parent->left : entry.parent->right;
    }
    void link(Entry& entry);
    void unlink(Entry& entry);
    /// Puts the entry in its parent's place.
    void rotateUp(Entry& entry);
    void grow();

    std::vector<Entry*> buckets_ = std::vector<Entry*>(64);
    std::array<std::size_t, gridCount> entriesInGrid_{};
    /// A bit for each grid that holds anything.
    std::uint32_t gridsInUse_ = 0;
    std::size_t count_ = 0;
};

}  // namespace omb
