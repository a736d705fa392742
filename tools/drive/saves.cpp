/*
 * Fills a fresh Globals with the given progress and encodes it through each save layout, so both
 * files come from the same values.
 */
#include "drive/saves.h"

#include "core/save_keys.h"

namespace omb {

void writeSaves(Files& files, const Save& save, DateTime now) {
    Globals g;
    g.game_MC_collectablesAll = save.coins;
    g.game_MC_gemsAll = save.gems;
    g.game_unlockedLevels = save.levels;
    g.game_MC_shield = save.shield;
    g.game_MC_amulet = save.amulet;
    g.game_MC_lifePointsMax = save.hearts;
    g.locale_language = save.language;
    g.game_currentDay = now.dayOfYear();
    g.game_daysInRow = 1;
    g.game_dayBonusClaim = true;
    g.game_MC_rewarded = now.plusMinutes(g.game_MC_rewardTimeSpan);
    // One digit a level: with 3 levels unlocked of 5 this gives 22100. The count must lie between
    // 1 and game_levelsTotal, or a length turns negative.
    g.lvlSel_statusStringList =
        std::string(save.levels - 1, '2') + '1' + std::string(g.game_levelsTotal - save.levels, '0');
    for (const SaveLayout* layout : {&mainSave, &advertSave}) {
        if (!files.write(g.*layout->fileName, encodeSaveMap(layout->store(g))))
            throw std::runtime_error("cannot save");
    }
}

}  // namespace omb
