#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source.h"

namespace omb {

/// In the order in which a map lists them. Solids come first, because a moving trap looks for its wall as it
/// is created; the others share one depth, so the later is drawn over the earlier.
enum class PieceKind { tile, block, wall, backdrop, detail, piece };

struct Meaning {
    PieceKind kind = PieceKind::piece;
    /// The plain piece, and then its variants.
    std::vector<std::string> pieces;

    /// Mostly the plain piece. A cell always gets the same one, so an edit elsewhere leaves it alone.
    const std::string& pieceAt(int column, int row) const;
};

/// What the characters of the two grids stand for in one world.
struct Legend {
    std::map<char, Meaning> play;
    std::map<char, Meaning> scenery;
};

Legend readLegend(const std::vector<SourceLine>& lines, int world);

}  // namespace omb
