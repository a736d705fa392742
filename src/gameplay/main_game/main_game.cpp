/*
 * Runs the game room from loading to leaving. Creation loads the map, sets up the level and then
 * lays the widgets over it; after that a step moves the level if it is running, refreshes the
 * widgets and looks up pressed buttons by tag in `actions`. The end panels and the vote panel are
 * built by alarms, outside the step. Exits only ask to leave, so `step` checks afterwards and
 * closes the level in that same frame.
 */
#include "gameplay/main_game/main_game.h"

#include "core/debug_log.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/level.h"
#include "gameplay/level_end.h"
#include "gameplay/level_names.h"
#include "gameplay/main_game/end_panels.h"
#include "gameplay/main_game/exits.h"
#include "gameplay/main_game/hud.h"
#include "gameplay/main_game/vote_panel.h"
#include "gameplay/map_file.h"
#include "gameplay/scene.h"
#include "online/adverts.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr Amount developerCoins = 1000;

// A tag may stand on several panels: `btn_ok` is the first button of both end panels, and `playOn`
// decides whether it leads on or starts the level again. The vote panel's buttons have a table of
// their own.
constexpr Action<con_mainGame> actions[] = {
    {"btn_back", [](Game& game, con_mainGame&) { leaveLevel(game); }},
    {"btn_pauseRetry", [](Game& game, con_mainGame&) { retryFromThePause(game); }},
    {"btn_retry", [](Game& game, con_mainGame&) { retryLevel(game); }},
    {"btn_ok", [](Game& game, con_mainGame&) { playOn(game); }},
    {"btn_skipLevel", [](Game& game, con_mainGame&) { skipLevel(game); }},
    {"btn_share", [](Game& game, con_mainGame&) { shareOnFacebook(game); }},
    {"btn_pauseShop", leadTo<rm_shop>},
    {"btn_shop", leadTo<rm_shop>},
    {"btn_voteLevel", askForVote},
};

void loadLevel(Game& game) {
    Globals& g = game.globals;
    // Otherwise the id of a shared level played earlier would stay behind.
    if (isBuiltInLevel(game)) g.sharedLevel_levelHarlID.clear();
    // Save mode works the other way round: what stands in the room is written to a map file, and
    // no map is loaded.
    if (g.saveMode) {
        MAP_autoExportMap(game);
        return;
    }
    MAP_loadMap(game, currentMapFile(game));
    debugLog(game, g.testMode          ? "LOAD MAP: editor test."
                   : g.sharedLevelMode ? "LOAD MAP: online."
                                       : "LOAD MAP: regular (arcade mode)");
}

// Called whenever the level is running, with or without the debug mode. Enter goes through
// `playOn`, so it restarts an unfinished level and leads on from a finished built-in one.
void GAME_debugInput(Game& game) {
    if (game.input.pressed(Key::enter)) playOn(game);
    if (game.input.pressed(Key::escape)) leaveLevel(game);
}

void readDeveloperKeys(Game& game) {
    Globals& g = game.globals;
    const auto clicked = [&](Key key) {
        if (game.input.pressed(key)) SOUND_playSound(game, Sound::click);
        return game.input.pressed(key);
    };
    if (clicked(Key::f5)) {
        g.game_MC_collectables += developerCoins;
        game.platform.host.showMessage("Currency: +1000");
    }
    if (clicked(Key::f6)) g.game_MC_collectables = 0;
    // A lost level stays lost, or its retry would lead on to a level that was never opened.
    if (clicked(Key::f7) && g.game_MC_isAlive) g.game_isLevelFinished = true;
}

/// While the knight runs the gamepad is his, unless a popup has come up over him.
void updateFocus(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    // `game_isRunning` alone is not enough: a popup, a death or a finish hands the gamepad to the
    // buttons even while it is still true.
    if (!g.game_isRunning || g.game_isLevelFinished || !g.game_MC_isAlive || g.game_popupOn) {
        GUI_padGUI_update(game, con.padList);
    } else {
        dropFocus(con);
    }
}

void CON_mainGame_CREATE(Game& game, con_mainGame& con) {
    ADS_regularBanner_hide(game);
    loadLevel(game);
    con.setUpScreen(game, "mainGame");
    GAME_setMusicByLevel(game);
    setUpLevel(game, con);
    // Comes after the level is set up, because the number of hearts is read just once, when they
    // are made.
    addCounters(game, con);
    addPauseMenu(game, con);
    focusAmongAllButtons(game, {});
}

void CON_mainGame_STEP(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    PS_partSys_Control(game);
    if (g.game_isRunning) {
        updateLevel(game);
        GAME_levelFinishedCheck(game);
        GAME_debugInput(game);
    }
    // Stands outside the test for a running level, so these keys work in a pause as well.
    if (g.DEBUG_MODE && !g.DEBUG_isBETA) readDeveloperKeys(game);
    if (isBackKeyPressed(game)) {
        SOUND_playSound(game, Sound::click);
        leaveLevel(game);
    }
    // Otherwise Enter and the next button in one frame would advance two levels.
    if (game.isLeavingRoom()) return;

    updateFocus(game, con);
    countUpCoins(game, con);
    refreshCounters(game, con);
    // This can end the pause and hide the menu just before `runActions` looks at its buttons, so
    // `askForVote` has to test whether its own button is still visible.
    updatePause(game, con);
    runActions(game, con, con.guiObjList, actions);
    if (updateRewardButton(game, con.reward)) game.goTo(rm_videoGacha);
    updateVotePanel(game, con);
}

}  // namespace

const ObjectType con_mainGame::type = defineType<con_mainGame>("con_mainGame", &LevelRun::type);

void con_mainGame::create(Game& game) {
    CON_mainGame_CREATE(game, *this);
}

void con_mainGame::step(Game& game) {
    CON_mainGame_STEP(game, *this);
    if (game.isLeavingRoom()) closeLevel(game);
}

// Building the panels here puts their buttons in the lists before the next step looks for presses.
void con_mainGame::onAlarm(Game& game, int alarm) {
    if (alarm == gameOverAlarm) CON_mainGame_ALARM_1(game, *this);
    if (alarm == levelCompleteAlarm) CON_mainGame_ALARM_2(game, *this);
    if (alarm == voteAlarm) CON_mainGame_ALARM_3(game, *this);
}

// A quit does not wait for the check at the end of `step`, so the win has to be settled and the
// lights let go from here.
void con_mainGame::onQuit(Game& game) {
    closeLevel(game);
}

}  // namespace omb
