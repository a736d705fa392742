/*
 * Turns a level drawn in characters into the text of a map file: each character is looked up as a
 * piece, placed by its row and column, and the list is sorted so that solid pieces lead before
 * mapText writes it.
 */
#include "support/grid.h"

#include <algorithm>
#include <map>

#include "gameplay/map_file.h"
#include "gameplay/pieces.h"

namespace omb {

std::string mapOf(const Grid& grid) {
    // Each name must be one that pieceNamed knows, and each character may stand here only once,
    // since a map keeps a single entry for a key.
    const std::map<char, std::string_view> legend{{'#', "brick"},
                                                  {'@', "MCstart"},
                                                  {'K', "key"},
                                                  {'D', "door"},
                                                  {'o', "coin"},
                                                  {'O', "coinTen"},
                                                  {'$', "chest"},
                                                  {'w', "enemyWalking"},
                                                  {'b', "enemyFlying"},
                                                  {'f', "enemyFlyingFast"},
                                                  {'h', "enemyHeavy"},
                                                  {'n', "enemyBlackKnight"},
                                                  {'^', "spikesUp"},
                                                  {'v', "spikesDown"},
                                                  {'<', "spikesLeft"},
                                                  {'>', "spikesRight"},
                                                  {'~', "lava"},
                                                  {'V', "trapVertical"},
                                                  {'H', "trapHorizontal"},
                                                  {'{', "trapFireLeft"},
                                                  {'}', "trapFireRight"},
                                                  {'J', "jumperDown"},
                                                  {']', "jumperRight"},
                                                  {'[', "jumperLeft"},
                                                  {'=', "bridge"},
                                                  {'x', "crate"},
                                                  {'W', "weight"},
                                                  {'P', "jarPoison"},
                                                  {'E', "jarExplosive"},
                                                  {'(', "metal_plankLeft"},
                                                  {')', "metal_plankRight"},
                                                  {'t', "torch"}};

    std::vector<MapPiece> pieces;
    Size size;
    for (const std::string& row : grid) {
        size.width = 0;
        for (const char cell : row) {
            // A dot is an empty cell. Any other character without an entry, a blank included,
            // makes at() throw std::out_of_range, so a slip in a drawing stops the test instead of
            // leaving a gap.
            if (cell != '.')
                pieces.push_back({&pieceNamed(legend.at(cell)), {1.0 * size.width, 1.0 * size.height}});
            // The width doubles as the x position of the next cell, so the third character of a
            // row lies at 2 * cellSize. It starts again with each row, and the last row's width
            // becomes that of the map: give all rows the same length.
            size.width += cellSize;
        }
        size.height += cellSize;
    }
    // Pieces derived from par_block move to the front, and within both groups the drawn order
    // stays. A row "@#o#" is written as brick, brick, MCstart, coin.
    std::stable_partition(pieces.begin(), pieces.end(),
                          [](MapPiece piece) { return piece.type->isA(par_block::type); });
    return mapText(size, pieces);
}

}  // namespace omb
