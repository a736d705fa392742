// What the shop and the rewards hand out. Nothing here writes a file.
#pragma once

#include "core/globals.h"

namespace omb {

struct Game;

struct Prize {
    enum class Kind { coin, gem, level };

    Kind kind = Kind::coin;
    Amount amount = 0;
};

/// Levels are the next ones that the player has not unlocked, as far as there are any.
void grant(Game& game, Prize prize);
/// Never beyond `mostHearts`.
void addHearts(Game& game, int count);

}  // namespace omb
