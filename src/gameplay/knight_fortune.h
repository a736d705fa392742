// What the knight gains and loses in a level: hearts, coins and the key.
#pragma once

#include "engine/object_type.h"

namespace omb {

struct Game;

/// The amulet's magnet and multiplier. Without an amulet both stay as they are.
void GAME_mc_setSkillsByItem(Game& game);
/// Adds what a piece of that type is worth to the level's coins.
void GAME_mc_collect(Game& game, const ObjectType& type);
/// Opens the level's first door.
void GAME_mc_getKey(Game& game);

/// Costs a heart, unless he is still blinking from the last hit. The last heart costs his life.
void GAME_mc_hit(Game& game);
/// Whatever his hearts; but a knight who has reached the door is safe.
void GAME_mc_kill(Game& game);
void GAME_mc_invulnerableCheck(Game& game);

}  // namespace omb
