#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace omb {

struct GridCell {
    int column = 0;
    int row = 0;

    friend bool operator==(GridCell, GridCell) = default;
};

struct LevelPiece {
    std::string name;
    GridCell cell;
};

struct BakedLevel {
    int number = 0;
    int columns = 0;
    int rows = 0;
    /// In the order of the map file.
    std::vector<LevelPiece> pieces;
    /// Hints for the route finder: cells that the finish run and the perfect run pass, in order.
    std::vector<GridCell> via;
    std::vector<GridCell> tour;

    std::string mapText() const;
};

/// The level that a source draws. Its number, and so its world, is the start of the file's name.
BakedLevel bakeLevel(const std::string& file, std::string_view text, const std::vector<SourceLine>& legend);

}  // namespace omb
