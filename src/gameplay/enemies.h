// Every enemy keeps to its row, and turns at walls, at other enemies and at the room's edges. Walkers also
// turn at ledges. A fast flyer waits, cries, and darts to the next thing in its way.
#pragma once

namespace omb {

struct Game;

/// These give every enemy of the kind its speed, its shadow and a direction by chance.
void GAME_dyn_enemyFlying_create(Game& game);
void GAME_dyn_enemyFlyingFast_create(Game& game);
void GAME_dyn_enemyWalking_create(Game& game);
void GAME_dyn_enemyHeavy_create(Game& game);
void GAME_dyn_blackKnight_create(Game& game);

/// These move every enemy of the kind, and let it meet the knight.
void GAME_dyn_enemyFlying_update(Game& game);
void GAME_dyn_enemyFlyingFast_update(Game& game);
void GAME_dyn_enemyWalking_update(Game& game);
void GAME_dyn_enemyHeavy_update(Game& game);
void GAME_dyn_blackKnight_update(Game& game);

}  // namespace omb
