// The run, the dash, the jump and the fall. Every level is built on these numbers and on the order of these
// steps, so a change here means playing all the recorded runs again.
#pragma once

namespace omb {

struct Game;

/// Starts a dash.
void GAME_mc_attack(Game& game);
/// Starts a jump, wherever he is.
void GAME_mc_jump(Game& game);

/// One frame: sideways first, then up or down.
void GAME_mc_movementUpdate(Game& game);
/// Brakes a dash, and ends it at running speed.
void GAME_mc_speedControl(Game& game);
/// The room's bottom edge is no ground to this test.
void GAME_mc_fallingCheck(Game& game);
/// Gravity.
void GAME_mc_jumpStrengthUpdate(Game& game);

}  // namespace omb
