#pragma once

#include <string>
#include <vector>

namespace omb {

/// A small level, a character to a cell, in the characters of a level's play grid (docs/levels.md). Besides
/// those, `t` is a torch.
using Grid = std::vector<std::string>;

/// The text of its map, with the solid pieces first.
std::string mapOf(const Grid& grid);

}  // namespace omb
