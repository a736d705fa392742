#pragma once

namespace omb {

struct Game;

/// Pays the coins of the band in which the account's reward score lies, once for each band, and tells the
/// player. A band that the score has leapt over is never paid.
void SHARED_checkReward(Game& game, double score);

}  // namespace omb
