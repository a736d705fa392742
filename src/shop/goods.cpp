/*
 * Adds prizes and hearts to the player's globals, capping levels and hearts at their limits;
 * saving is left to the caller.
 */
#include "shop/goods.h"

#include "core/game.h"
#include "core/level_status.h"

namespace omb {
namespace {

void unlockLevels(Game& game, int count) {
    Globals& g = game.globals;
    // With 14 of 15 levels unlocked, a prize of 3 gives min(17, 15) = 15.
    g.game_unlockedLevels = std::min(g.game_unlockedLevels + count, g.game_levelsTotal);
    // The level selection goes by the statuses, not by the count.
    for (int level = 1; level <= g.game_unlockedLevels; ++level)
        MAP_statusString_setStatus(game, level, LevelStatus::open);
}

}  // namespace

void grant(Game& game, Prize prize) {
    switch (prize.kind) {
        case Prize::Kind::coin: game.globals.game_MC_collectablesAll += prize.amount; break;
        case Prize::Kind::gem: game.globals.game_MC_gemsAll += prize.amount; break;
        case Prize::Kind::level: unlockLevels(game, static_cast<int>(prize.amount)); break;
    }
}

void addHearts(Game& game, int count) {
    int& hearts = game.globals.game_MC_lifePointsMax;
    // Makes room first and adds afterwards, which caps the sum: with a limit of 10, 9 hearts and 3
    // more give min(9, 7) + 3 = 10.
    hearts = std::min(hearts, mostHearts - count) + count;
}

}  // namespace omb
