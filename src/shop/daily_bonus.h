// A gift a day, which grows with the number of days in a row on which the game was started.
#pragma once

namespace omb {

struct Game;

/// After so many days the run starts again.
inline constexpr int giftDays = 15;

/// Counts today, saves the count and gives the day of the run, from 1 to `giftDays`. A new day takes back
/// `game_dayBonusClaim`; a missed one starts the run again.
int DAYBONUS_getDayNum(Game& game);

}  // namespace omb
