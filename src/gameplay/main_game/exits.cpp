/*
 * Carries out the ways out of a level by asking the game for another room or map. `playOn` and
 * `skipLevel` ask through `moveOn` and raise the level's number only after it has succeeded, since
 * `moveOn` itself works out the next number from the current one. Leaving is only requested here:
 * the room's step runs to its end, sees the request and calls `closeLevel`.
 */
#include "gameplay/main_game/exits.h"

#include "core/debug_log.h"
#include "core/level_status.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "editor/editor_room.h"
#include "gameplay/level_end.h"
#include "gameplay/level_names.h"
#include "gameplay/lights.h"
#include "gameplay/scene.h"
#include "online/analytics.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr Amount skipPrice = 1;

bool isLastLevel(const Globals& g) {
    return g.lvlSel_currentLvl >= g.game_levelsTotal;
}

/// Asks for the room of the next level, or for the end screen. The caller raises the level's number.
bool moveOn(Game& game) {
    if (!isLastLevel(game.globals)) {
        return GAME_changeLevel_fromTextFile(game, levelMapFile(game, game.globals.lvlSel_currentLvl + 1));
    }
    game.goTo(rm_end);
    return true;
}

}  // namespace

void leaveLevel(Game& game) {
    if (game.globals.testMode) {
        EDITOR_goToEditor(game);
    } else {
        game.goTo(game.globals.sharedLevelMode ? rm_levelSelectionShare : rm_levelSelection);
    }
}

void retryLevel(Game& game) {
    const Globals& g = game.globals;
    // In save mode the room wrote a map instead of loading one, so there is no level to start
    // over.
    if (g.saveMode) {
        game.goTo(rm_levelSelection);
        return;
    }
    if (isBuiltInLevel(game)) ANALYTICS_send(game, "Retry", g.lvlSel_currentLvl);
    GAME_changeLevel_fromTextFile(game, currentMapFile(game));
}

void retryFromThePause(Game& game) {
    const Globals& g = game.globals;
    if (g.saveMode) debugLog(game, "Back to level selection...");
    if (g.testMode) debugLog(game, "Back from main game. LOADING: " + g.editor_testLevelName);
    retryLevel(game);
}

void playOn(Game& game) {
    Globals& g = game.globals;
    if (!g.game_isLevelFinished || !isBuiltInLevel(game) || g.saveMode) {
        retryLevel(game);
        return;
    }
    const SaveChange change{game};
    // While the level's number is still its own.
    settleLevel(game);
    // After the last level the end screen is already asked for, and raising the number would point
    // past the last map.
    if (!moveOn(game) || isLastLevel(g)) return;
    ++g.lvlSel_currentLvl;
    JSON_ini_fechaUpdateEnLocal(game);
}

void skipLevel(Game& game) {
    Globals& g = game.globals;
    if (g.saveMode) {
        game.goTo(rm_levelSelection);
        return;
    }
    if (g.game_MC_gemsAll < skipPrice) {
        openMessage(game, "Text14");
        return;
    }
    // Comes before the payment: if the next map cannot be read, the gem is kept.
    if (!moveOn(game)) return;

    const SaveChange change{game};
    g.game_MC_gemsAll -= skipPrice;
    g.game_isLevelFinished = true;
    if (!isLastLevel(g)) {
        MAP_statusString_setStatus(game, g.lvlSel_currentLvl, LevelStatus::open);
        GAME_levelUnlockNext(game);
        // The number goes up before the call, so a skip from level 4 marks level 5 here, and the
        // analytics get 5 too.
        MAP_statusString_setStatus(game, ++g.lvlSel_currentLvl, LevelStatus::open);
        ANALYTICS_send(game, "Skip", g.lvlSel_currentLvl);
    }
    JSON_ini_write(game);
    JSON_ini_fechaUpdateEnLocal(game);
    JSON_vAd_write(game);
}

void shareOnFacebook(Game& game) {
    if (game.globals.OS_Type == "win8") return;
    if (game.globals.DEBUG_isBETA) {
        openError(game, "error4");
    } else {
        game.goTo(rm_facebook);
    }
}

// Reached from the room's step and from its quit, often after `settleLevel` has run for the same
// win, so that call has to bear being repeated.
void closeLevel(Game& game) {
    settleLevel(game);
    GAME_atmosfericFx_delete(game);
    GAME_cleanMainGameLocalVars(game);
}

}  // namespace omb
