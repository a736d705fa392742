// `lvlSel_statusStringList` holds one status for each built-in level. Levels count from 1.
#pragma once

#include <string>

namespace omb {

struct Game;

/// In the order of progress.
enum class LevelStatus : char { locked = '0', open = '1', finished = '2', perfect = '3' };

/// A new player's string: only the first level is open.
std::string MAP_statusString_initialize(const Game& game);
/// A string in which every unlocked level is finished. The caller stores it.
std::string MAP_statusString_setToDefault(const Game& game);

/// Only ever raises a status. A level that does not exist is locked, and stays so.
void MAP_statusString_setStatus(Game& game, int level, LevelStatus status);
LevelStatus MAP_statusString_getStatus(const Game& game, int level);

}  // namespace omb
