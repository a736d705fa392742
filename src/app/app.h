#pragma once

#include "core/game.h"

namespace omb {

/// Wires a new game together and enters its first room. Seed its random source, and report a gamepad, before
/// this. A tool may look on from `wired`, which runs before the first room is entered.
void startGame(Game& game, const std::function<void(Game&)>& wired = {});

}  // namespace omb
