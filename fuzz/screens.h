#pragma once

#include "support/player.h"

namespace omb::fuzz {

/// Shows the player the menus, the shop, the editors and the first frames of the newest level, which between
/// them read every save key and show most texts.
void visitScreens(Player& player);

/// Throws unless both saves, as the game last wrote them, read back into the same values: otherwise the next
/// start would lose some of the progress. A file that still holds `untouched` was not written by the game.
void expectSavesReadBack(Player& player, std::string_view untouched = {});

}  // namespace omb::fuzz
