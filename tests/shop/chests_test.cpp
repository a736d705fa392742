/*
 * Plays the chest room through a simulated player, who taps or presses buttons, leaves and
 * restarts while the tests move the clock and cut the network. What happened is read from the
 * captions, the logs and the purse. The last test passes the screen by and draws prizes directly,
 * to compare each chest's averages with worked means.
 */
#include "shop/chests.h"

#include <gmock/gmock.h>

#include "core/save_files.h"
#include "shop/reward_clock.h"
#include "shop/shopper.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Coins and gems in one sum, since a chest may pay either and the tests cannot know beforehand
// which.
Amount riches(Player& player) {
    return player.globals().game_MC_collectablesAll + player.globals().game_MC_gemsAll;
}

TEST(Chests, OpenInTurnAndComeDueThreeMinutesAfterTheLast) {
    Player player{Save{.gems = 0}};
    player.machine.passTime(180);
    player.open(rm_mainMenu);
    player.tap("btn_reward");
    ASSERT_EQ(player.room(), rm_videoGacha);
    // The second chest does not open before the first, so no video is played.
    player.tap(mainButton(1));
    EXPECT_THAT(player.takeLog("video"), IsEmpty());

    for (const int chest : {0, 1, 2}) {
        player.machine.passTime(30);
        player.tap(mainButton(chest));
        // Neither this chest again, nor the next while the prize is pending.
        player.tap(mainButton(chest));
        player.tap(mainButton((chest + 1) % chestCount));
        player.step();
    }
    EXPECT_THAT(captions(player), ElementsAre("Opened", "Opened", "Opened"));
    // The nine taps of the loop play only three videos, one for each chest.
    EXPECT_THAT(player.takeLog("analytics"),
                ElementsAre("Video ad played:0", "Video ad played:1", "Video ad played:2"));
    Amount promised = 0;
    for (const gui_label& label : player.game().world.each<gui_label>()) {
        // Skips the sign in front of the number and adds up the amounts shown, which the purse
        // must match after the restart.
        if (label.class_ == "labelText") promised += std::stod(label.text.substr(1));
    }

    // One second short of the three minutes. The restart falls inside the wait, so the time of the
    // last chest must outlive the running game.
    player.machine.passTime(179);
    player.restart();
    EXPECT_EQ(riches(player), promised);
    EXPECT_FALSE(TIMEREW_checktime(player.game()));
    player.machine.passTime(1);
    EXPECT_TRUE(TIMEREW_checktime(player.game()));
}

TEST(Chests, APrizeIsGrantedOnceEvenIfThePlayerLeavesAtOnce) {
    const std::function<void(Player&)> exits[] = {[](Player& player) { player.press(Key::escape); },
                                                  [](Player& player) { player.tap("btn_back"); },
                                                  [](Player& player) { player.game().quit(); }};
    for (const auto& leave : exits) {
        Player player{Save{.gems = 0}};
        player.open(rm_videoGacha);
        player.tap(mainButton(0));
        // The prize is still pending here, so leaving now could lose it or pay it twice.
        EXPECT_EQ(riches(player), 0);
        leave(player);
        player.step(5);
        player.restart();
        // The worth of exactly one prize: none would give 0, and the same one twice 2, 50 or 70.
        EXPECT_THAT(riches(player), testing::AnyOf(1, 25, 35));
        EXPECT_TRUE(readChangeStamp(player.game()));
    }
}

TEST(Chests, StayShutOfflineAndFollowTheGamepadOnceOnline) {
    Player player{onGamepad()};
    player.machine.network.connected = false;
    player.open(rm_videoGacha);
    player.press(PadButton::face1);
    EXPECT_EQ(player.popup(), "error6");
    player.press(PadButton::face1);
    EXPECT_THAT(player.takeLog("video"), IsEmpty());

    player.machine.network.connected = true;
    player.press(PadButton::face1);
    player.step(3);
    player.press(PadButton::right);
    player.press(PadButton::face1);
    // The focus stays on the watch button that the opening hid.
    EXPECT_EQ(player.focus(), "");
    EXPECT_THAT(captions(player), ElementsAre("Opened", "Watch", "Watch"));
}

TEST(Chests, EachIsRicherThanTheOneBefore) {
    // An average amount times the chance of that kind, because the totals below are divided by all
    // draws and not just by those of one kind. The first chest comes to 27 * 3 / 4 = 20.25 coins
    // and 0.25 gems a draw.
    const double meanCoins[] = {27 * 3 / 4.0, 55 * 2 / 3.0, 106 / 2.0};
    const double meanGems[] = {1 / 4.0, 1.25 / 3, 2.25 / 2};
    constexpr int draws = 20'000;
    Player player;
    for (int chest = 0; chest < chestCount; ++chest) {
        std::map<Prize::Kind, Amount> total;
        for (int draw = 0; draw < draws; ++draw) {
            const Prize prize = GACHA_calculateReward(player.game(), chest);
            total[prize.kind] += prize.amount;
        }
        EXPECT_NEAR(total[Prize::Kind::coin] / draws, meanCoins[chest], 1);
        EXPECT_NEAR(total[Prize::Kind::gem] / draws, meanGems[chest], 0.03);
    }
}

}  // namespace
}  // namespace omb
