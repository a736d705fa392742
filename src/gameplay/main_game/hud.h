// What lies over a level while it is played: the counters, the pause button, and the menu behind that.
#pragma once

#include "gameplay/main_game/main_game.h"

namespace omb {

void addCounters(Game& game, con_mainGame& con);
/// The counters of the panels too.
void refreshCounters(Game& game, con_mainGame& con);

/// Hidden, until a pause.
void addPauseMenu(Game& game, con_mainGame& con);
/// The pause button and the gamepad's start button pause and resume; its second face button only resumes.
void updatePause(Game& game, con_mainGame& con);
void dropFocus(con_mainGame& con);

}  // namespace omb
