/*
 * Stores the progress of the levels as one character each, level n at index n - 1. Reading and
 * raising share one bounds test, against the string's present length.
 */
#include "core/level_status.h"

#include "core/game.h"

namespace omb {
namespace {

// With `count` 2, five levels and `finished` this gives "22000". A negative count is taken as 0,
// and a count past the total is cut off by the `resize`.
std::string lockedAfter(const Globals& g, int count, LevelStatus status) {
    std::string statuses(std::max(count, 0), static_cast<char>(status));
    statuses.resize(g.game_levelsTotal, static_cast<char>(LevelStatus::locked));
    return statuses;
}

bool hasStatus(const Globals& g, int level) {
    return level >= 1 && level <= std::ssize(g.lvlSel_statusStringList);
}

}  // namespace

std::string MAP_statusString_initialize(const Game& game) {
    return lockedAfter(game.globals, 1, LevelStatus::open);
}

std::string MAP_statusString_setToDefault(const Game& game) {
    return lockedAfter(game.globals, game.globals.game_unlockedLevels, LevelStatus::finished);
}

void MAP_statusString_setStatus(Game& game, int level, LevelStatus status) {
    if (hasStatus(game.globals, level) && status > MAP_statusString_getStatus(game, level)) {
        game.globals.lvlSel_statusStringList[level - 1] = static_cast<char>(status);
    }
}

LevelStatus MAP_statusString_getStatus(const Game& game, int level) {
    if (!hasStatus(game.globals, level)) return LevelStatus::locked;
    return static_cast<LevelStatus>(game.globals.lvlSel_statusStringList[level - 1]);
}

}  // namespace omb
