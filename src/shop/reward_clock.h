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

}  // namespace omb
