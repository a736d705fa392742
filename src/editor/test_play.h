// Whether the canvas can be played, and the road into the game room.
#pragma once

namespace omb {

struct Game;

/// One start, one exit and one key. Each rule that fails opens its popup, and the player sees the last.
bool EDITOR_verifyMap(Game& game);
/// The same, and no more coins than `editor_maxCoinNum` are worth, and at most one chest.
bool EDITOR_verifyMapPhone(Game& game);

/// Saves the whole canvas to the working file and plays that. When it cannot be saved, the editor stays.
void EDITOR_playLevel(Game& game);

}  // namespace omb
