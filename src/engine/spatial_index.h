#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace omb {

class Instance;

/// Finds the boxes near a place at a cost that does not depend on how many there are elsewhere.
///
/// A box is filed under the cell of its top-left corner, in the finest of a series of ever coarser grids
/// whose cells are at least as large as the box. The cells of all grids share one hash table, and an entry
/// carries its own links, so moving one allocates nothing.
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
        Entry* next = nullptr;
        /// The pointer that leads to this entry; null while it is not filed.
        Entry** link = nullptr;
    };

    /// Files the entry, or moves it. With an empty box it is removed.
    void place(Entry& entry, Box box);
    void remove(Entry& entry);

    /// Visits, in no particular order, every instance whose box overlaps the area. `visit` must move nothing.
    void query(Box area, auto&& visit) const {
        for (int grid = 0; grid < gridCount && gridsInUse_ >> grid != 0; ++grid) {
            if (entriesInGrid_[grid] == 0) continue;
            const int shift = finestShift + grid;
            for (int row = ((area.top + 1) >> shift) - 1; row <= (area.bottom - 1) >> shift; ++row) {
                for (int column = ((area.left + 1) >> shift) - 1; column <= (area.right - 1) >> shift;
                     ++column) {
                    const Cell cell{grid, column, row};
                    for (const Entry* entry = buckets_[bucketOf(cell)]; entry; entry = entry->next) {
                        if (entry->cell == cell && entry->box.overlaps(area)) visit(*entry->instance);
                    }
                }
            }
        }
    }

private:
    static constexpr int finestShift = 4;
    static constexpr int gridCount = 27;

    std::size_t bucketOf(Cell cell) const {
        const std::uint32_t rowStart =
            static_cast<std::uint32_t>(cell.row * gridCount + cell.grid) * 0x9e3779b1U;
        return ((rowStart >> 8U) + static_cast<std::uint32_t>(cell.column)) & (buckets_.size() - 1);
    }
    void link(Entry& entry);
    void grow();

    std::vector<Entry*> buckets_ = std::vector<Entry*>(64);
    std::array<std::size_t, gridCount> entriesInGrid_{};
    /// A bit for each grid that holds anything.
    std::uint32_t gridsInUse_ = 0;
    std::size_t count_ = 0;
};

}  // namespace omb
