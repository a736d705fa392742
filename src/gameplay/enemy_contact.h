// What comes of the knight touching an enemy.
#pragma once

namespace omb {

struct Game;
struct par_enemy;

/// A heavy enemy is armoured in front, and an armoured one all round.
enum class ContactClass { normal, heavy, armored };

/// The enemy dies, or throws the knight back, or hits him.
void GAME_dyn_enemyVsMcCollision(Game& game, par_enemy& enemy, ContactClass contactClass);
void GAME_dynEnemyDieSound(Game& game, const par_enemy& enemy);

}  // namespace omb
