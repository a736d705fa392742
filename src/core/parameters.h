// Gives every global its starting value. The start-up runs the three once, in this order.
#pragma once

namespace omb {

struct Game;

/// Also loads the English texts and opens the sound channels.
void globalParams(Game& game);
void globalParams_game(Game& game);
void globalParams_thirdParty(Game& game);

}  // namespace omb
