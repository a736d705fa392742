// From a built-in level's number to its map, and from a map into the game room.
#pragma once

#include <string>
#include <string_view>

namespace omb {

struct Game;

/// 0 to 2 for the levels 1 to 60, and -1 for level 0.
int GAME_getWorldByLevelNum(const Game& game, int level);
/// The name of the level's designed room, as "rm_w1_lvl21".
std::string GAME_getLevelString(const Game& game, int level);
std::string levelMapFile(const Game& game, int level);

/// Neither a test play nor a shared level.
bool isBuiltInLevel(const Game& game);
/// Ends the save mode, a shared level and a test play. Whoever clears `testMode` does it through this, since
/// a test play that is left half on pays no coins.
void clearLevelModes(Game& game);
/// The map that the game room plays, by the mode and `lvlSel_currentLvl`.
std::string currentMapFile(const Game& game);

/// Enters the game room at the size of the map; which map is played there, the mode says. With a file that
/// cannot be read it tells the developer, stays, and answers false.
bool enterGameRoom(Game& game, std::string_view file);
/// The same for the current room.
bool GAME_changeLevel_fromTextFile(Game& game, std::string_view file);

}  // namespace omb
