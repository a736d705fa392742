// The reward clock, `game_MC_rewarded`: the moment from which the reward chests are due.
#pragma once

#include <string>

#include "engine/datetime.h"

namespace omb {

struct Game;

/// Whether the chests are due.
bool TIMEREW_checktime(const Game& game);
/// The time between the two as "MM:SS". Whole hours are not shown.
std::string TIMEREW_getTimeString(DateTime stored, DateTime now);

/// Sets the chests due `game_MC_rewardTimeSpan` from now and writes both saves, with stars and the reward
/// sound.
void TIMEREW_setNewRewardTime(Game& game);
/// A plain reward of 25 coins, saved at once.
void TIMEREW_getReward(Game& game);

}  // namespace omb
