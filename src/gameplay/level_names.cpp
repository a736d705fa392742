/*
 * Works out which map a level number or the current mode stands for, and sizes a room to that map.
 * The mode flags in the globals decide between the editor's test level, a shared level and a
 * built-in one.
 */
#include "gameplay/level_names.h"

#include <fmt/core.h>

#include "core/util.h"
#include "gameplay/map_file.h"

namespace omb {

int GAME_getWorldByLevelNum(const Game& game, int level) {
    const int perWorld = game.globals.game_levelsPerWorld;
    // The last level of a world divides evenly and needs the step back: with 20 per world, 20
    // gives 0 and 21 gives 1.
    return level / perWorld - (level % perWorld == 0 ? 1 : 0);
}

std::string GAME_getLevelString(const Game& game, int level) {
    // Level 0 has world -1, which is raised to 0 for the name.
    return fmt::format("rm_w{}_lvl{:02}", std::max(GAME_getWorldByLevelNum(game, level), 0), level);
}

std::string levelMapFile(const Game& game, int level) {
    return GAME_getLevelString(game, level) + ".map";
}

bool isBuiltInLevel(const Game& game) {
    return !game.globals.testMode && !game.globals.sharedLevelMode;
}

void clearLevelModes(Game& game) {
    Globals& g = game.globals;
    g.saveMode = g.sharedLevelMode = g.testMode = g.editor_isTestingLevel = false;
}

std::string currentMapFile(const Game& game) {
    const Globals& g = game.globals;
    // A test play goes before a shared level when both flags are set.
    if (g.testMode) return g.editor_testLevelName;
    return g.sharedLevelMode ? g.editor_toShareLevelName : levelMapFile(game, g.lvlSel_currentLvl);
}

bool enterGameRoom(Game& game, std::string_view file) {
    // Read before the room is touched, so a failure leaves everything as it was.
    const auto size = MAP_getSize(game, file);
    if (!size) return false;
    game.room(rm_mainGame).size = *size;
    game.goTo(rm_mainGame);
    return true;
}

bool GAME_changeLevel_fromTextFile(Game& game, std::string_view file) {
    const auto size = MAP_getSize(game, file);
    if (size) UTIL_resizeRoom(game, *size);
    return size.has_value();
}

}  // namespace omb
