// Sound under the player's switch and the debug switches, so that no caller has to ask.
#pragma once

#include "assets/sounds.h"

namespace omb {

struct Game;

void SOUND_playSound(Game& game, Sound sound);
/// A track that is already playing runs on.
void SOUND_playMusic(Game& game, Sound music);
void SOUND_stopMusic(Game& game);

}  // namespace omb
