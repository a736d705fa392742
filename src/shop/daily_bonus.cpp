#include "shop/daily_bonus.h"

#include "core/game.h"
#include "core/save_files.h"

namespace omb {

int DAYBONUS_getDayNum(Game& game) {
    Globals& g = game.globals;
    const int today = game.now().dayOfYear();
    if (today != g.game_currentDay) {
        // Only the day of the year counts, so a run does not follow on from 31 December to 1 January.
        g.game_daysInRow = today == g.game_currentDay + 1 ? g.game_daysInRow + 1 : 1;
        g.game_dayBonusClaim = false;
    }
    if (g.game_daysInRow < 1 || g.game_daysInRow > giftDays) g.game_daysInRow = 1;
    g.game_currentDay = today;
    JSON_ini_write(game);
    return g.game_daysInRow;
}

}  // namespace omb
