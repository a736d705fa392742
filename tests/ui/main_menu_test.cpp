/*
 * Plays through the main menu's rating reward, quit question, timed chest and developer keys. Each
 * test acts through widgets or keys and then reads globals, the room or the log; a restart in
 * between shows what was really saved.
 */
#include <gmock/gmock.h>

#include "core/save_files.h"
#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;

TEST(MainMenu, RatingPaysTwoGemsOnceAndOpensThePage) {
    Player player{Launch{.settings = {{"makerServer", "http://127.0.0.1:9/"}}}};
    player.open(rm_mainMenu);
    player.tap("btn_rate");
    player.decline();
    // Declining pays nothing and leaves the button in place for the second try.
    EXPECT_EQ(player.globals().game_MC_gemsAll, 5);

    player.tap("btn_rate");
    player.confirm();
    EXPECT_FALSE(player.findWidget("btn_rate"));
    EXPECT_THAT(player.takeLog("url"),
                ElementsAre("http://127.0.0.1:9/ratelink.php?id=ombrevale&os=android"));
    EXPECT_TRUE(readChangeStamp(player.game()));

    player.restart();
    player.open(rm_mainMenu);
    // The two gems, 5 + 2 = 7, and the missing button both have to survive the restart.
    EXPECT_EQ(player.globals().game_MC_gemsAll, 7);
    EXPECT_FALSE(player.findWidget("btn_rate"));
}

TEST(MainMenu, EscapeAsksBeforeQuitting) {
    Player player;
    player.press(Key::escape);
    EXPECT_EQ(player.popup(), "Text12");
    player.decline();
    EXPECT_TRUE(player.game().running());

    player.press(Key::backspace);
    player.confirm();
    EXPECT_FALSE(player.game().running());
}

TEST(MainMenu, AnEarlyPressOfTheChestWaitsForTheClock) {
    Player player;
    player.tap("btn_reward");
    EXPECT_EQ(player.widget<gui_label>("lbl_reward").text, "02:59");
    EXPECT_EQ(player.room(), rm_mainMenu);

    // The label counts down from three minutes, so 180 seconds are enough for the waiting press to
    // open the chest without another tap.
    player.machine.passTime(180);
    player.step();
    EXPECT_EQ(player.room(), rm_videoGacha);
}

TEST(MainMenu, DeveloperKeysWorkExceptInABeta) {
    Player player;
    player.press(Key::f5);
    EXPECT_THAT(player.takeLog("message"), ElementsAre("Currency: +1000"));
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 1000);

    // The flag is set after the restart, and from then on a developer key leaves the amount as it
    // was.
    player.globals().DEBUG_isBETA = true;
    player.press(Key::f6);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 1000);
}

}  // namespace
}  // namespace omb
