/*
 * Plays levels to their end and checks what a win, a loss, a skip or a test play does to coins,
 * gems, unlocked levels and the next room. A test writes the map of any further level it needs,
 * starts a level, and runs on either to the moment the level ends or to the panel that follows a
 * second later. The two moments differ: a win is already stored at the first, while the buttons
 * exist from the second. A restart then shows what was really saved.
 */
#include "core/locale.h"
#include "core/save_files.h"
#include "gameplay/level_names.h"
#include "gameplay/main_game/main_game.h"
#include "gameplay/playing.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

void addLevel(Player& player, int level) {
    player.files.written[levelMapFile(player.game(), level)] = mapOf(easyLevel());
}

TEST(LevelEnd, AWinPaysOpensTheNextLevelAndOutlastsARestart) {
    Player player{Save{.coins = 100}};
    addLevel(player, 2);
    player.playLevel(1, {"..o...", "......", "@oOK.D", "######"});
    runToTheEnd(player);
    EXPECT_TRUE(readChangeStamp(player.game()));
    // Removing the file makes the stamp found below proof of a second write, made by the time the
    // panel appears, and not a leftover of the one at the finish.
    player.files.remove(player.globals().json_flagFile);

    // One frame short of a second there is no button yet; the next step brings the panel.
    player.step(seconds(1) - 1);
    EXPECT_FALSE(player.findWidget("btn_ok"));
    player.step();
    EXPECT_TRUE(readChangeStamp(player.game()));
    EXPECT_TRUE(player.files.exists(player.globals().json_maps));
    // The 11 coins won are counted down from the panel's first frame, and the first step takes
    // ten.
    EXPECT_EQ(player.widget<gui_label>("lb_coinsCurrent").text, "1");
    player.tap("btn_ok");
    EXPECT_EQ(player.globals().lvlSel_currentLvl, 2);
    runToThePanel(player);

    player.restart();
    // 100 saved coins, 11 from level 1, where the upper coin is out of reach, and 11 from the easy
    // level 2.
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 122);
    EXPECT_EQ(player.globals().game_unlockedLevels, 3);
    // One digit per level: 2 for the win that left a coin behind, 3 for the one that took them
    // all, 1 for the open level 3 and 0 for a locked one.
    EXPECT_THAT(player.globals().lvlSel_statusStringList, StartsWith("2310"));
}

TEST(LevelEnd, AWinCountsOnceHoweverAndWheneverThePlayerLeaves) {
    for (const Key key : {Key::enter, Key::escape, Key::backspace}) {
        // Without a wait the key comes before the panel is up; after two seconds the panel has
        // been there for a while. Both must pay the same 11 coins, once.
        for (const int wait : {0, seconds(2)}) {
            Player player;
            addLevel(player, 2);
            player.playLevel(1, easyLevel());
            runToTheEnd(player);
            player.step(wait);
            player.press(key);
            EXPECT_EQ(player.room(), key == Key::enter ? rm_mainGame : rm_levelSelection);
            player.restart();
            EXPECT_EQ(player.globals().game_MC_collectablesAll, 11);
            EXPECT_THAT(player.globals().lvlSel_statusStringList, StartsWith("310"));
        }
    }
}

TEST(LevelEnd, EnterAndTheNextButtonInOneFrameAdvanceOneLevel) {
    Player player;
    addLevel(player, 2);
    // Level 3 has a map too, so a double advance would have somewhere to go and would show as
    // level 3 below.
    addLevel(player, 3);
    player.playLevel(1, easyLevel());
    runToThePanel(player);
    // Pressed and released without a step in between, so the game first sees Enter in the same
    // frame as the tap on the button.
    player.game().input.set(Key::enter, true);
    player.game().input.set(Key::enter, false);
    player.tap("btn_ok");
    EXPECT_EQ(player.globals().lvlSel_currentLvl, 2);
}

TEST(LevelEnd, ATestPlayPaysNothingAndLeavesNothingBehind) {
    Player player;
    player.playTest(easyLevel());
    runToTheEnd(player);
    player.press(Key::enter);
    EXPECT_TRUE(player.globals().game_levelDoable);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
    EXPECT_EQ(player.globals().game_unlockedLevels, 1);

    // Leaves the test play through the pause menu and the shop, then plays level 1 in earnest.
    // Exactly 11 coins show that the test play's own coins were not added late and that the real
    // win is paid again.
    player.tap("btn_pause");
    player.tap("btn_pauseShop");
    player.press(Key::escape);
    addLevel(player, 1);
    player.tap("btn_lvl");
    runToThePanel(player);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 11);
}

TEST(LevelEnd, OnlyThePauseMenusRetryTellsTheDebugLogWhereATestPlayGoes) {
    const auto said = [](Player& player) {
        const std::vector<std::string> lines = player.takeLog("debug");
        return std::ranges::count(lines, ">>> Back from main game. LOADING: temp.map");
    };
    Player player;
    player.playTest(deadlyLevel());
    // Discards what entering the test play logged, so that the first count covers the key press
    // alone.
    player.takeLog("debug");
    player.press(Key::enter);
    EXPECT_EQ(said(player), 0);
    runToThePanel(player);
    player.tap("btn_ok");
    EXPECT_EQ(said(player), 0);
    player.tap("btn_pause");
    player.tap("btn_pauseRetry");
    EXPECT_EQ(said(player), 1);
}

TEST(LevelEnd, OfADeathAndAFinishInOneFrameTheFirstStands) {
    // He is in the door's reach from x = 58, where he first touches whatever stands at x = 73.
    for (const auto& [danger, wins] : {std::pair{"spikesUp", false}, {"enemyFlyingFast", true}}) {
        Player player{Save{.hearts = 1}};
        // The danger is appended as map text because x = 73 lies off the 16-pixel grid. With a
        // single heart the first contact is deadly.
        player.enterTestPlay(mapOf({"@K..D...", "########"}) + "#" + danger + ",73,0,\n");
        runToThePanel(player);
        EXPECT_EQ(knight(player).x(), 58);
        EXPECT_EQ(player.globals().game_isLevelFinished, wins);
        EXPECT_EQ(player.globals().game_MC_isAlive, wins);
        EXPECT_EQ(player.findWidget("lb_coinsCurrent") != nullptr, wins);
        EXPECT_EQ(player.findWidget("lab_gems") != nullptr, !wins);
    }
}

TEST(LevelEnd, ALostLevelIsRetriedOrSkippedForAGem) {
    Player player{Save{.gems = 1}};
    const Globals& g = player.globals();
    player.files.written[levelMapFile(player.game(), 2)] = mapOf(deadlyLevel());
    player.playLevel(1, deadlyLevel());
    runToThePanel(player);
    // On the panel of a lost level this button retries: same level, hearts full again, and the gem
    // is kept for the skip further down.
    player.tap("btn_ok");
    EXPECT_EQ(g.lvlSel_currentLvl, 1);
    EXPECT_EQ(g.game_MC_lifePointsNow, 2);

    runToThePanel(player);
    player.tap("btn_skipLevel");
    EXPECT_THAT(player.takeLog("analytics"), ElementsAre(HasSubstr("01"), HasSubstr("02")));
    EXPECT_EQ(g.game_unlockedLevels, 2);
    EXPECT_EQ(g.game_MC_collectablesAll, 0);
    // A skipped level keeps its 1, unlike a won one, while the level after it opens.
    EXPECT_THAT(g.lvlSel_statusStringList, StartsWith("110"));

    runToThePanel(player);
    // The only gem went on the first skip, so this one brings a popup and he stays on level 2.
    player.tap("btn_skipLevel");
    EXPECT_EQ(player.popup(), "Text14");
    EXPECT_EQ(g.lvlSel_currentLvl, 2);
}

TEST(LevelEnd, TheLastLevelLeadsToTheEndScreen) {
    for (const bool skipped : {false, true}) {
        Player player{Save{.levels = 60}};
        player.playLevel(60, skipped ? deadlyLevel() : easyLevel());
        runToThePanel(player);
        player.tap(skipped ? "btn_skipLevel" : "btn_ok");
        EXPECT_EQ(player.room(), rm_end);
        // There is no level 61 to unlock, so the number stays at 60. A fresh save holds 5 gems, of
        // which the skip takes one.
        EXPECT_EQ(player.globals().game_unlockedLevels, 60);
        EXPECT_EQ(player.globals().game_MC_gemsAll, skipped ? 4 : 5);
    }
}

TEST(LevelEnd, AnUnreadableNextLevelCostsNoGem) {
    Player player;
    // A size of zero is out of bounds, so this map is refused when the skip tries to load it, and
    // the gem must not be spent by then.
    player.files.written[levelMapFile(player.game(), 2)] = "#ROOM_SIZE,0,0,";
    player.playLevel(1, deadlyLevel());
    runToThePanel(player);
    player.tap("btn_skipLevel");
    EXPECT_THAT(player.takeLog("message"), ElementsAre(HasSubstr("rm_w0_lvl02.map")));
    EXPECT_EQ(player.globals().lvlSel_currentLvl, 1);
    EXPECT_EQ(player.globals().game_MC_gemsAll, 5);
}

TEST(LevelEnd, TheCompletePanelShowsOnlyTheOverlayTheTitleAndTheCoinIcon) {
    Player player;
    player.playLevel(1, easyLevel());
    runToThePanel(player);
    std::vector<const Sprite*> pictures;
    // Labels and buttons share this list with the pictures; the cast gives null for them, which
    // leaves the pictures in the order they were added.
    for (const Handle<par_gui>& widget : player.globals().CONTROLLER->as<con_mainGame>()->finishObjList) {
        if (const auto* picture = widget->as<gui_gfx>()) pictures.push_back(picture->spr);
    }
    EXPECT_THAT(pictures,
                ElementsAre(&spr_overlayComplete, LOCALE_getSpriteByName(player.game(), spr_perfectLabel),
                            &spr_iconCoin));
}

TEST(LevelEnd, TheCoinsCountUpByHundredsTensAndOnes) {
    Player player{Save{.coins = 1000}};
    player.playLevel(1, easyLevel());
    runToTheEnd(player);
    // Overrides the 11 coins collected after the finish but before the panel. The total below is
    // 1000 + 123, so this is the figure that gets paid.
    player.globals().game_MC_collectables = 123;
    player.step(seconds(1) - 1);
    // One step per frame: 123 loses 100, then 10 twice, then 1 three times. The second "0" checks
    // that the count stops there.
    for (const char* left : {"23", "13", "3", "2", "1", "0", "0"}) {
        player.step();
        EXPECT_EQ(player.widget<gui_label>("lb_coinsCurrent").text, left);
    }
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 1123);
}

TEST(LevelEnd, NoWayOutLeavesTheRainBehind) {
    for (const char* button : {"btn_back", "btn_shop", "btn_reward"}) {
        Player player;
        player.playLevel(1, deadlyLevel());
        // The id is copied while the level runs, so the same system can be looked up after the
        // room has changed.
        const ParticleSystemId rain = player.globals().game_atmosphericFxSystem;
        runToThePanel(player);
        player.machine.passTime(4 * 60);
        ASSERT_TRUE(player.game().particles.find(rain));
        player.tap(button);
        EXPECT_NE(player.room(), rm_mainGame) << button;
        EXPECT_FALSE(player.game().particles.find(rain)) << button;
    }
}

TEST(LevelEnd, OnWin8APanelsBannerStaysUpUntilALevelStarts) {
    const auto isShown = [](const Player& player) {
        // The banner hides by moving above the top of the screen, so it is visible as soon as its
        // lower edge is below 0.
        return player.machine.banner.area().value().bottom() > 0;
    };
    // Level 60 is won and leads to the end screen, where the banner stays. Level 1 is lost, so its
    // "btn_ok" starts the level again and takes the banner away.
    const std::tuple<int, const char*, bool> ways[] = {
        {1, "btn_back", true}, {1, "btn_shop", true}, {60, "btn_ok", true}, {1, "btn_ok", false}};
    for (const auto& [level, button, stays] : ways) {
        Player player{Launch{.save = Save{.levels = 60}, .system = "win8"}};
        player.playLevel(level, level == 60 ? easyLevel() : deadlyLevel());
        ASSERT_FALSE(isShown(player)) << button;
        runToThePanel(player);
        ASSERT_TRUE(isShown(player)) << button;
        player.tap(button);
        player.step();
        EXPECT_EQ(isShown(player), stays) << button << " " << player.room().name;
    }
}

}  // namespace
}  // namespace omb
