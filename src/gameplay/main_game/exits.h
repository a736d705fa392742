// The ways out of the game room. One that needs a map which cannot be read stays in the level.
#pragma once

namespace omb {

struct Game;

/// Back to where the level was chosen: the editor, the browser or the level selection.
void leaveLevel(Game& game);
void retryLevel(Game& game);
/// The pause menu's retry, which also says in the debug log where a test play or the save mode goes.
void retryFromThePause(Game& game);
/// The next level after a finished built-in one, and otherwise the same again.
void playOn(Game& game);
/// For a gem. It opens the next level and pays no coins.
void skipLevel(Game& game);
void shareOnFacebook(Game& game);

/// What every way out ends with: a win is settled, the rain stops and the lights are let go. A panel's banner
/// stays up until the next level starts.
void closeLevel(Game& game);

}  // namespace omb
