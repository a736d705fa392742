#pragma once

namespace omb {

struct Game;

/// The first press only chooses the way that he runs. From then on one side dashes and the other jumps.
void GAME_mc_inputUpdate(Game& game);
/// Another scheme, which no screen uses: a tap jumps, a slide ahead of him dashes, and one behind turns him.
void GAME_mc_inputUpdate_withSlides(Game& game);

}  // namespace omb
