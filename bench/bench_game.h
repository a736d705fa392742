#pragma once

#include "drive/harness.h"
#include "drive/memory_files.h"

namespace omb {

/// The sizes of room that are compared.
inline constexpr int few = 1'000;
inline constexpr int many = 100'000;

/// A started game that writes nothing to the disk.
struct BenchGame : Harness {
    MemoryFiles files{machine.disk};

    BenchGame() : Harness(Options{installedDirectory(), "android", {}}) {
        machine.files = &files;
        start();
        // The account link would try the network again every few seconds.
        for (Instance& instance : game().world.all()) instance.persistent = false;
    }
};

/// The place of one of any number of still cells, all far below the view.
inline Vec2 cellOutOfSight(int index) {
    constexpr int columns = 250;
    constexpr int firstRow = 30;
    const auto [row, column] = std::div(index, columns);
    return {16.0 * column, 16.0 * (firstRow + row)};
}

}  // namespace omb
