// The panels that come up a second after a death or a finish.
#pragma once

#include "gameplay/main_game/main_game.h"

namespace omb {

/// Game over.
void CON_mainGame_ALARM_1(Game& game, con_mainGame& con);
/// Level complete.
void CON_mainGame_ALARM_2(Game& game, con_mainGame& con);
/// One step of the level's coins running into the total. It is only for show: the wallet has them already.
void countUpCoins(Game& game, con_mainGame& con);

}  // namespace omb
