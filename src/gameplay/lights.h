// Gives a level's torches and lava their light, and keeps it moving.
#pragma once

namespace omb {

struct Game;

void GAME_dyn_torchHalos_create(Game& game);
void GAME_dyn_torchHalos_update(Game& game);
/// Over lava, and over the iron planks beside it.
void GAME_dyn_trapLavaHalos_create(Game& game);
void GAME_dyn_trapLavaHalos_update(Game& game);
/// Lets go of both lists of lights.
void GAME_cleanMainGameLocalVars(Game& game);

}  // namespace omb
