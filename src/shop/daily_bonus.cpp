#include "shop/daily_bonus.h"

#include "core/game.h"
#include "core/save_files.h"

namespace omb {

int DAYBONUS_getDayNum(Game& game) {
    Globals& g = game.globals;
    const DateTime now = game.now();
    const int today = now.dayOfYear();
    if (today != g.game_currentDay) {
        // Asking the calendar for yesterday carries a run over New Year, after 365 days or 366.
        const bool followsOn = g.game_currentDay == now.plusDays(-1).dayOfYear();
        g.game_daysInRow = followsOn ? g.game_daysInRow + 1 : 1;
        g.game_dayBonusClaim = false;
    }
    if (g.game_daysInRow < 1 || g.game_daysInRow > giftDays) g.game_daysInRow = 1;
    g.game_currentDay = today;
    JSON_ini_write(game);
    return g.game_daysInRow;
}

}  // namespace omb
