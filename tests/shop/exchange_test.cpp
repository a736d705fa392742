/*
 * Checks the exchange of coins for gems: paying starts a countdown, and the gems can be collected
 * once it has run out. The tests act by tap and by gamepad, move the clock up to the deadline, and
 * compare captions and purse to see that nothing is paid or collected twice.
 */
#include <gmock/gmock.h>

#include "core/save_files.h"
#include "shop/exchange_screen.h"
#include "shop/shopper.h"

namespace omb {
namespace {

using testing::ElementsAre;

TEST(Exchange, RunsAcrossARestartAndPaysOnce) {
    // Exactly enough for the first two offers, 450 and 1950, so the third, at 3550, brings up the
    // pop-up.
    Player player{Save{.coins = 2400}};
    player.open(rm_extract);
    player.tap(mainButton(0));
    player.tap(mainButton(1));
    EXPECT_TRUE(readChangeStamp(player.game()));
    player.tap(mainButton(2));
    EXPECT_EQ(player.popup(), "Text1");

    // One second short of the first offer's 300. Its caption already reads 00:00, yet a tap
    // collects nothing until that second has passed.
    player.machine.passTime(299);
    player.restart();
    player.open(rm_extract);
    EXPECT_THAT(captions(player), ElementsAre("00:00", "05:00", "3550"));
    player.tap(mainButton(0));
    player.step(seconds(1));
    EXPECT_THAT(captions(player), ElementsAre("Collect", "04:59", "3550"));

    // Collecting pays what this holds at that moment: 5 gems at the start and 7 make 12, where
    // paying twice would give 19.
    player.globals().exchange_1_gems = 7;
    player.tap(mainButton(0));
    player.tap(mainButton(0));
    player.restart();
    player.open(rm_extract);
    EXPECT_EQ(captions(player).at(0), "450");
    EXPECT_EQ(player.globals().game_MC_gemsAll, 12);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
    EXPECT_THAT(player.takeLog("analytics"),
                ElementsAre("Exchange gems: PAY 01", "Exchange gems: PAY 02", "Exchange gems: GET 01"));
}

TEST(Exchange, AGamepadPaysOnceForADoublePressAndThenWaitsOnTheButtonThatHid) {
    Player player{onGamepad({.coins = 1000})};
    player.open(rm_extract);
    player.press(PadButton::face1);
    player.press(PadButton::face1);
    // 1000 less 450; a second payment would have left 100.
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 550);

    player.machine.passTime(300);
    player.step(2);
    // The focus stays on the buy button that the collect button took the place of, and waits there.
    EXPECT_EQ(player.focus(), "");
    player.press(PadButton::face1);
    EXPECT_EQ(player.globals().game_MC_gemsAll, 5);
}

TEST(Exchange, TheGamepadStartsOnTheFirstOffersBuyButtonEvenWhileItIsHidden) {
    Player player{onGamepad({.coins = 1000})};
    player.open(rm_extract);
    player.tap(mainButton(0));
    player.machine.passTime(300);
    // Enters the room anew with the first exchange already finished, so its buy button is hidden
    // from the start.
    player.enter(rm_extract);
    const auto& exchange = *player.globals().CONTROLLER->as<con_extract>();
    const gui_button& buy = *exchange.panelList.at(0).buttonBuy;
    EXPECT_EQ(exchange.objPadSel.get(), &buy);
    EXPECT_FALSE(buy.visible);
    // A hidden button takes no press, so the gems wait.
    player.press(PadButton::face1);
    EXPECT_EQ(player.globals().game_MC_gemsAll, 5);
}

}  // namespace
}  // namespace omb
