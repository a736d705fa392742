// The pieces that move or give way, and harm nobody.
#pragma once

namespace omb {

struct Game;
struct par_crate;

/// A spring makes the knight jump, and one on a wall turns him as well.
void GAME_dyn_jumpers_update(Game& game);
/// A tile falls as soon as the knight has left it.
void GAME_dyn_bridges_update(Game& game);
/// Crates and weights sink a pixel a frame until something holds them.
void GAME_dyn_crates_update(Game& game);
void GAME_dyn_weight_update(Game& game);
void GAME_dyn_crates_destroy(Game& game, par_crate& crate);

}  // namespace omb
