#pragma once

#include "core/game.h"

namespace omb {

/// Wires a new game together and enters its first room. Seed its random source, and report a gamepad, before
/// this.
void startGame(Game& game);

}  // namespace omb
