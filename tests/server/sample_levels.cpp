/*
 * Draws six small levels as rows of characters and turns each into the text of a map, which goes
 * to the level service together with some likes. A character fills one cell, and the table of
 * pieces says what it becomes; a blank has no entry there and leaves nothing in the map. The
 * room's size is worked out from the same rows, so a drawing and its size cannot disagree as long
 * as its rows are equally long.
 */
#include "server/sample_levels.h"

#include <fmt/core.h>

#include <array>

namespace omb {
namespace {

// The side of a cell in the map's units; every size and position written is a multiple of it.
constexpr int cell = 16;

struct Sample {
    const char* name = nullptr;
    int likes = 0;
    // The first row alone gives the width, so the others must be as long as it is.
    std::array<std::string_view, 10> rows;
};

/// Solid pieces come first in a map.
constexpr std::pair<char, std::string_view> pieces[] = {
    {'#', "brick"}, {'=', "earth"}, {'S', "MCstart"}, {'K', "key"},      {'D', "door"},
    {'o', "coin"},  {'C', "chest"}, {'X', "crate"},   {'^', "spikesUp"}, {'w', "enemyWalking"},
};

// clang-format off
constexpr Sample samples[] = {
    {"Morning stroll", 2, {"===============",
                           "=             =",
                           "=             =",
                           "=             =",
                           "=             =",
                           "=             =",
                           "=     ooo     =",
                           "= S oo   K  D =",
                           "===============",
                           "==============="}},
    {"Mind your toes", 5, {"######################",
                           "#                    #",
                           "#                    #",
                           "#                    #",
                           "#                    #",
                           "#      oo     oo     #",
                           "#                    #",
                           "# S        K       D #",
                           "#######^^#####^^######",
                           "######################"}},
    {"Attic", 3,          {"###############",
                           "#             #",
                           "#             #",
                           "# D  ooo      #",
                           "#########     #",
                           "#           K #",
                           "#          ####",
                           "# S  oo ooo####",
                           "#    ##########",
                           "###############"}},
    {"The pantry", 0,     {"====================",
                           "=                  =",
                           "=                  =",
                           "=                  =",
                           "=                  =",
                           "=                  =",
                           "=          ooo     =",
                           "= S   X  C    X K D=",
                           "====================",
                           "===================="}},
    {"Guard duty", 4,     {"########################",
                           "#                      #",
                           "#                      #",
                           "#                      #",
                           "#                      #",
                           "#         oooo         #",
                           "#                      #",
                           "# S    #     w   # K D #",
                           "########################",
                           "########################"}},
    {"Over the hill", 1,  {"======================",
                           "=                    =",
                           "=                    =",
                           "=                    =",
                           "=         oKo        =",
                           "=      o ===== o     =",
                           "=      =========     =",
                           "= S  =============  D=",
                           "======================",
                           "======================"}},
};
// clang-format on

std::string mapText(const Sample& sample) {
    // "Morning stroll" has 15 columns and 10 rows, so its text starts with "#ROOM_SIZE,240,160,".
    std::string text =
        fmt::format("#ROOM_SIZE,{},{},\n", sample.rows.front().size() * cell, sample.rows.size() * cell);
    // The whole grid is gone through once for each piece, so the text follows the order of the
    // table and not that of the rows. That is what puts brick and earth before the rest, wherever
    // they are drawn.
    for (const auto& [sign, piece] : pieces) {
        for (std::size_t row = 0; row < sample.rows.size(); ++row) {
            for (std::size_t column = 0; column < sample.rows[row].size(); ++column) {
                if (sample.rows[row][column] != sign) continue;
                // The column comes before the row: the S in column 2 of row 7 of "Morning stroll"
                // becomes "#MCstart,32,112,".
                text += fmt::format("#{},{},{},\n", piece, column * cell, row * cell);
            }
        }
    }
    return text;
}

}  // namespace

void addSampleLevels(LevelService& service) {
    for (const Sample& sample : samples) {
        // The reference is used up before the next addLevel, which may move the levels already in
        // the vector.
        SharedLevel& level = service.addLevel(sample.name, mapText(sample));
        // Every like needs a name of its own, since the set would swallow a repeated one: five
        // likes are visitor0 to visitor4. No two samples have the same number of likes.
        for (int voter = 0; voter < sample.likes; ++voter)
            level.likedBy.insert(fmt::format("visitor{}", voter));
    }
}

}  // namespace omb
