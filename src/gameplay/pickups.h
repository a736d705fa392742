// What the knight runs for: coins, chests, the key and the door.
#pragma once

namespace omb {

struct Game;

void GAME_dyn_collectables_create(Game& game);
/// The magnet, then the taking.
void GAME_dyn_collectables_update(Game& game);
void GAME_dyn_key_update(Game& game);
/// An open door finishes the level for a living knight who is well inside it.
void GAME_dyn_door_update(Game& game);
/// Only a dash opens one.
void GAME_dyn_chests_update(Game& game);

}  // namespace omb
