// How a level ends, and what a finish is worth.
#pragma once

namespace omb {

struct Game;

enum class Ending { bad, good };

/// Hides the pause button, and calls up that ending's panel for a second later.
void GAME_levelEnd(Game& game, Ending ending);
/// Cheers a finish, once, and holds the knight's last pose.
void GAME_levelFinishedCheck(Game& game);
/// Opens one more level, if the current one is the last that is open.
void GAME_levelUnlockNext(Game& game);

/// No coin is left. Chests do not count.
bool isPerfect(const Game& game);
/// Records a won level and pays for it: its statuses, its coins, or that the editor's level can be finished.
/// It does so once, however often it is called, and nothing for a level that was not won.
void settleLevel(Game& game);
/// Moves the level's coins into the wallet, and saves. A shared level pays only for a new best.
void GAME_mc_updateCollectedCoins(Game& game);

}  // namespace omb
