// Spikes and lava kill. Moving traps, fire shots and jars cost a heart.
#pragma once

namespace omb {

class Instance;
struct Game;
struct par_trapJar_explosive;
struct par_trapJar_poison;

void GAME_dyn_traps_update(Game& game);
/// A trap makes its first move in the last frame of its rest, and hurts also while it rests or blinks.
void GAME_dyn_trapVertical_update(Game& game);
void GAME_dyn_trapHorizontal_update(Game& game);
void GAME_dyn_trapFire_update(Game& game);
void GAME_dyn_trapFireShot_update(Game& game);

/// These return the picture of the broken jar, which stays in its place.
Instance& GAME_dyn_trapJarPoison_destroy(Game& game, par_trapJar_poison& jar);
Instance& GAME_dyn_trapJarExplossive_destroy(Game& game, par_trapJar_explosive& jar);

}  // namespace omb
