#include "shop/reward_clock.h"

#include <fmt/core.h>

#include "core/game.h"

namespace omb {

bool TIMEREW_checktime(const Game& game) {
    return game.globals.game_MC_rewarded <= game.now();
}

std::string TIMEREW_getTimeString(DateTime stored, DateTime now) {
    const auto withinHour = static_cast<int>(std::fmod(secondsBetween(stored, now), 60 * 60));
    return fmt::format("{:02}:{:02}", withinHour / 60, withinHour % 60);
}

}  // namespace omb
