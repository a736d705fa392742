/*
 * Compares the stored due moment with the present one, formats the time between, and pays or
 * reschedules rewards, changing the globals before it writes the saves.
 */
#include "shop/reward_clock.h"

#include <fmt/core.h>

#include "core/save_change.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "core/util.h"
#include "gameplay/bursts.h"
#include "ui/effects.h"

namespace omb {
namespace {

constexpr Vec2 starsPosition{215, 135};
constexpr Amount plainReward = 25;

}  // namespace

bool TIMEREW_checktime(const Game& game) {
    return game.globals.game_MC_rewarded <= game.now();
}

std::string TIMEREW_getTimeString(DateTime stored, DateTime now) {
    // The remainder after whole hours: 3725 seconds leave 125, shown as 02:05, and exactly 3600
    // show 00:00.
    const auto withinHour = static_cast<int>(std::fmod(secondsBetween(stored, now), 60 * 60));
    return fmt::format("{:02}:{:02}", withinHour / 60, withinHour % 60);
}

void TIMEREW_setNewRewardTime(Game& game) {
    Globals& g = game.globals;
    g.game_MC_rewarded = game.now().plusMinutes(g.game_MC_rewardTimeSpan);
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_vAd_write(game);
    showOverScreen(game, PS_rewards_stars(game, starsPosition + guiMargins(game)));
    SOUND_playSound(game, Sound::reward);
}

// Leaves the due moment as it is; TIMEREW_setNewRewardTime moves that separately.
void TIMEREW_getReward(Game& game) {
    game.globals.game_MC_collectablesAll += plainReward;
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_vAd_write(game);
}

}  // namespace omb
