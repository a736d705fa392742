/*
 * Plays small levels and walks through menus with simulated keys, pad buttons and taps, then
 * checks the room, the focus, the popups and the globals that result. Each test builds its own
 * Player, so no state passes from one to the next. Maps and designed rooms are put into the
 * player's files before the room that reads them is opened, and a call to step() lets queued
 * events and requests take effect.
 */
#include "gameplay/playing.h"
#include "ui/controller.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Places count from 1 as on the screen, the list from 0, and at() throws for a place that is not
// there.
gui_button& levelButton(Player& player, int place) {
    return *player.globals().lvlSel_list.at(place - 1);
}

TEST(Pause, HoldsTheLevelAndTheSecondFaceButtonOnlyResumes) {
    Player player{onGamepad()};
    player.playLevel(1, {"@.......", "########"});
    run(player, 2);
    // Pressed while the level still runs, this must not pause it, or the start press that follows
    // would meet a paused level.
    player.press(PadButton::face2);
    player.press(PadButton::start);
    EXPECT_EQ(player.focus(), "btn_pause");
    EXPECT_FALSE(player.widget("btn_pause").pauseIsOff);
    // Enter must not resume either: ten frames later the knight still stands at 11. After face2 a
    // single frame takes him to 13.75, so he goes on from where he was held.
    player.press(Key::enter);
    player.step(10);
    EXPECT_EQ(knight(player).xx, 11);

    player.press(PadButton::face2);
    EXPECT_EQ(player.focus(), "");
    EXPECT_TRUE(player.widget("btn_pause").pauseIsOff);
    EXPECT_FALSE(player.findWidget("btn_pauseRetry"));
    player.step();
    EXPECT_EQ(knight(player).xx, 13.75);
}

// Tries both ways a level can end, by the door and by death. The level still counts as running
// after the start button, since no pause was begun.
TEST(Pause, IsOutOfReachOnceTheLevelHasEnded) {
    for (const Grid& grid : {easyLevel(), deadlyLevel()}) {
        Player player{onGamepad()};
        player.playLevel(1, grid);
        runToTheEnd(player);
        player.press(PadButton::start);
        EXPECT_TRUE(player.globals().game_isRunning);
        EXPECT_FALSE(player.findWidget("btn_pause"));
    }
}

TEST(GameRoom, TheGamepadClosesAPopupOverARunningLevelWhichItCannotPause) {
    Player player{onGamepad()};
    player.playLevel(1, easyLevel());
    // The popup is not opened directly: the pending error is picked up by the next step.
    player.globals().pendingSaveError = "error1";
    player.step();
    EXPECT_EQ(player.focus(), "Ok");
    // The start button would pause the level, and take the focus from the popup.
    player.press(PadButton::start);
    EXPECT_TRUE(player.globals().game_isRunning);
    player.press(PadButton::face1);
    player.step();
    EXPECT_EQ(player.popup(), "");
    EXPECT_EQ(player.focus(), "");
}

TEST(GameRoom, ALevelStartsWithNoOfferStanding) {
    Player player;
    player.globals().isOffer = true;
    player.playLevel(1, easyLevel());
    EXPECT_FALSE(player.globals().isOffer);
}

TEST(GameRoom, TheDeveloperKeysWorkOnlyInDebugMode) {
    Player player;
    player.playLevel(1, deadlyLevel());
    // Comes while DEBUG_MODE is still off, so the same key is tried on both sides of the switch.
    player.press(Key::f5);
    player.globals().DEBUG_MODE = true;
    player.press(Key::f5);
    player.press(Key::f7);
    player.step(seconds(2));
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 1000);
}

TEST(GameRoom, TheFinishKeyLeavesALostLevelLost) {
    Player player;
    player.globals().DEBUG_MODE = true;
    // Level 2 has a map, so staying on level 1 cannot be put down to there being nothing to go on
    // to.
    player.files.written["rm_w0_lvl02.map"] = mapOf(easyLevel());
    player.playLevel(1, deadlyLevel());
    runToThePanel(player);
    player.press(Key::f7);
    player.tap("btn_ok");
    EXPECT_EQ(player.globals().lvlSel_currentLvl, 1);
    EXPECT_EQ(player.globals().game_unlockedLevels, 1);
}

// A world holds 20 levels, so level 22 is at place 2 of the second world, and place 3 there is
// level 23, which is still closed. Button 20 of the next world reads 60, and that world is the
// last. With the next button gone the focus falls on the previous one, which is why a plain face1
// press leads back to level 22.
TEST(LevelSelection, OpensOnTheLastLevelPlayedAndStartsOnlyOpenOnes) {
    Player player{onGamepad({.levels = 22})};
    player.files.written["rm_w1_lvl22.map"] = mapOf(easyLevel());
    player.open(rm_levelSelection);
    EXPECT_EQ(player.globals().CONTROLLER->objPadSel->text, "22");
    EXPECT_EQ(levelButton(player, 1).spr, &spr_levSel_lvlFinished);
    EXPECT_EQ(levelButton(player, 7).position(), (Vec2{84, 67}));

    player.tap(levelButton(player, 3));
    EXPECT_EQ(player.room(), rm_levelSelection);
    player.tap("btn_world_next");
    EXPECT_EQ(levelButton(player, 20).text, "60");
    EXPECT_FALSE(player.findWidget("btn_world_next"));
    EXPECT_EQ(player.focus(), "btn_world_prev");

    player.press(PadButton::face1);
    player.tap(levelButton(player, 2));
    EXPECT_EQ(player.room(), rm_mainGame);
    // Six by two cells of 16 pixels each.
    EXPECT_EQ(player.game().room().size, (Size{96, 32}));
}

TEST(SaveMode, PlaysTheDesignedRoomAndExportsItsPiecesAlone) {
    Player player;
    player.files.written["rooms/rm_w0_lvl01.room"] = mapOf(easyLevel());
    player.open(rm_levelSelection);
    // The key is set rather than pressed, so that it is still down when the level button is
    // tapped.
    player.game().input.set(Key::shift, true);
    player.tap("btn_lvl");
    player.step();
    EXPECT_EQ(player.room().name, "rm_w0_lvl01");
    EXPECT_EQ(player.files.written["rm_w0_lvl01.map"], mapOf(easyLevel()));
    EXPECT_THAT(player.takeLog("message"),
                ElementsAre(HasSubstr("SAVE mode"), "MAP SAVED...#File: rm_w0_lvl01.map"));

    // Finishing leads back to the selection instead of on to another level, and ends the mode.
    runToThePanel(player);
    player.tap("btn_ok");
    EXPECT_EQ(player.room(), rm_levelSelection);
    EXPECT_FALSE(player.globals().saveMode);
}

TEST(SaveMode, SaysSoWhenTheExportCannotBeWritten) {
    Player player;
    player.files.written["rooms/rm_w0_lvl01.room"] = mapOf(easyLevel());
    player.open(rm_levelSelection);
    // Set only after the designed room has been written, so the export is what fails.
    player.files.readOnly = true;
    player.game().input.set(Key::shift, true);
    player.tap("btn_lvl");
    player.step();
    EXPECT_THAT(player.takeLog("message"),
                ElementsAre(HasSubstr("SAVE mode"), "ERROR: the map was not saved.#File: rm_w0_lvl01.map"));
}

TEST(SaveMode, WaitsForAMessageThatComesBeforeTheLevelHasStarted) {
    Player player;
    player.open(rm_levelSelection);
    player.game().input.set(Key::shift, true);
    player.tap("btn_lvl");
    // Posted between the tap and the first step, so the popup is up before the level has begun.
    // The pause button appears only after the popup is confirmed.
    player.machine.completions.post(IdentityEvent{.playerId = "-1"});
    player.step();
    EXPECT_EQ(player.popup(), "error3");
    EXPECT_TRUE(player.globals().game_popupOn);

    player.confirm();
    player.step();
    EXPECT_TRUE(player.findWidget("btn_pause"));
}

}  // namespace
}  // namespace omb
