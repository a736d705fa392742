// Short particle effects. Each call makes a particle system at a point, fires it once, enters it in
// `partSys_list` and returns it. The engine moves and draws it from then on, across pauses and rooms, and a
// sweep releases it. Directions are degrees, counter-clockwise from the right.
#pragma once

#include "engine/particles.h"

namespace omb {

struct Game;

ParticleSystemId PS_basic(Game& game, Vec2 point, double direction);
ParticleSystemId PS_trapFireShot_hit(Game& game, Vec2 point, double direction);
ParticleSystemId PS_trapExplossion(Game& game, Vec2 point, double direction);
ParticleSystemId PS_attack(Game& game, Vec2 point, double direction);
ParticleSystemId PS_spinnerSparks(Game& game, Vec2 point, double direction);

ParticleSystemId PS_woodChips(Game& game, Vec2 point);
ParticleSystemId PS_stoneChips(Game& game, Vec2 point);
ParticleSystemId PS_getCollectable(Game& game, Vec2 point);
ParticleSystemId PS_getCollectableChest(Game& game, Vec2 point);
ParticleSystemId PS_collisionSparks(Game& game, Vec2 point);
ParticleSystemId PS_smoke(Game& game, Vec2 point);
ParticleSystemId PS_smokePoison(Game& game, Vec2 point);
ParticleSystemId PS_end_stars(Game& game, Vec2 point);
ParticleSystemId PS_end_halo(Game& game, Vec2 point);
ParticleSystemId PS_chest_halo(Game& game, Vec2 point);
ParticleSystemId PS_collisionHalo(Game& game, Vec2 point);
ParticleSystemId PS_mcDie(Game& game, Vec2 point);
ParticleSystemId PS_heartLoss(Game& game, Vec2 point);
ParticleSystemId PS_attackSpecial1(Game& game, Vec2 point);
ParticleSystemId PS_attackSpecial2(Game& game, Vec2 point);

ParticleSystemId PS_rewards_stars(Game& game, Vec2 point);
ParticleSystemId PS_excahange_stars(Game& game, Vec2 point);
ParticleSystemId PS_dailyBonus_stars(Game& game, Vec2 point);
ParticleSystemId PS_gameEnd_stars(Game& game, Vec2 point);
ParticleSystemId PS_gachaStars(Game& game, Vec2 point);

/// Drops of that picture, streamed without end from a band one drop's height above the point. The rain is
/// kept in `game_atmosphericFxSystem`, not in `partSys_list`: the level moves its band and releases it.
ParticleSystemId PS_atmospheric_rain(Game& game, Vec2 point, const Sprite& drop);
/// Where the rain falls from: a thin band around that point, reaching beyond a view's width to either side.
Rect rainBand(const Game& game, Vec2 middle);

/// Releases every registered system that has no particle left. A screen that makes bursts runs it each frame.
void PS_partSys_Control(Game& game);

}  // namespace omb
