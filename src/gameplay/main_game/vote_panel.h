// Asks whether the player liked a shared level, in place of the pause menu or the level-complete panel.
#pragma once

#include "gameplay/main_game/main_game.h"

namespace omb {

/// Clears the screen, for the panel to come up in the next frame.
void askForVote(Game& game, con_mainGame& con);
void CON_mainGame_ALARM_3(Game& game, con_mainGame& con);
void updateVotePanel(Game& game, con_mainGame& con);

/// Records and sends "yes" or "no", unless the level has had the player's vote or is only being tested.
void GAME_levelVote(Game& game, con_mainGame& con, std::string_view vote);

}  // namespace omb
