/*
 * Covers the rooms and banners that show adverts: when they appear, how long they hold the player
 * and where they let him go. The web answers and the video service are scripted, so each wait can
 * be measured to the frame. Links are read back from the machine's "url" log instead of being
 * opened.
 */
#include <gmock/gmock.h>

#include "online/house_adverts.h"
#include "online/scripted_services.h"
#include "ui/popup.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* query = "int_boolean.php?id=ombrevale&os=steam";
constexpr double day = 24 * 60 * 60;

TEST(Interstitial, IsPassedAtOnceWithoutAnAddressOrANetworkAndOnTheFirstRun) {
    // No save makes this a first run, and no settings are given for a server.
    Player freshClone{Launch{.save = std::nullopt, .system = "steam"}};
    EXPECT_EQ(freshClone.room(), rm_mainMenu);
    freshClone.step(seconds(40));
    EXPECT_EQ(freshClone.popup(), "");

    ScriptedWeb web;
    // A first run with an address still asks the server once, but does not wait for the answer.
    Player player{web.launch(std::nullopt)};
    EXPECT_EQ(player.room(), rm_mainMenu);
    EXPECT_THAT(web.sent(query), SizeIs(1));

    // The next start is no longer the first run. Without a network the room is passed again, this
    // time to the daily bonus.
    web.connected = false;
    player.start();
    EXPECT_EQ(player.room(), rm_dailyBonus);
}

TEST(Interstitial, WaitsFiveSecondsForAnAdvertThatIsOff) {
    using Events = std::vector<std::pair<int, const char*>>;
    constexpr int receiving = WebEvent::receiving;
    // Only a finished request counts, so "true" in a part still being received shows no advert.
    // "false", "0" and a failure wait out the full time, while another text such as "no" lets the
    // player through at once.
    const std::pair<Events, int> cases[] = {
        {{}, 151},
        {{{WebEvent::complete, "false"}}, 152},
        {{{WebEvent::complete, "0"}}, 152},
        {{{WebEvent::failure, "true"}}, 152},
        {{{receiving, "true"}, {receiving, ""}, {WebEvent::complete, "no"}}, 2},
    };
    for (const auto& [events, lastFrame] : cases) {
        ScriptedWeb web;
        Player player{web.launch()};
        for (const auto& [status, body] : events) web.answer(query, body, status);
        // The figure is one more than the steps taken here: for 151 the room still stands after
        // 149 steps and is left on the next.
        player.step(lastFrame - 2);
        EXPECT_EQ(player.room(), rm_interstitial);
        player.step();
        EXPECT_EQ(player.room(), rm_mainMenu);
    }
}

TEST(Interstitial, AnAdvertStaysUntilItIsSkippedAndOpensItsLink) {
    ScriptedWeb web;
    Player player{web.launch()};
    player.step(seconds(2));
    web.answer(query, "true");
    player.step(seconds(1.5));
    // The answer alone does not bring the skip button; the picture has to arrive first.
    EXPECT_FALSE(player.findWidget("btn_skip"));
    web.sendPicture("int_img.php", {800, 390});
    player.step();
    EXPECT_EQ(player.widget("btn_skip").position(), (Vec2{217, 3}));

    // While a message is open, a tap on the advert behind it must not open the link. The two taps
    // after that fall outside the picture, and the one at 219, 127 just inside it.
    openMessage(player.game(), "Text15");
    player.tap({120, 80});
    player.confirm();
    player.tap({120, 29});
    player.tap({221, 80});
    EXPECT_THAT(player.takeLog("url"), IsEmpty());
    player.tap({219, 127});
    EXPECT_THAT(player.takeLog("url"), ElementsAre("http://maker/int_link.php?id=ombrevale&os=steam"));

    player.step(seconds(20));
    EXPECT_EQ(player.room(), rm_interstitial);
    // A day later the skip leads to the daily bonus instead of the main menu.
    player.machine.passTime(day);
    player.tap("btn_skip");
    EXPECT_EQ(player.room(), rm_dailyBonus);
}

TEST(Interstitial, TheBackKeysSkipBeforeAnyAnswer) {
    ScriptedWeb web;
    Player player{web.launch()};
    player.press(Key::escape);
    EXPECT_EQ(player.room(), rm_mainMenu);
    EXPECT_EQ(player.popup(), "");
}

TEST(BreakRoom, ShowsOneVideoAndLeavesWhenTheNextIsReady) {
    struct : VideoAdverts {
        bool ready = false;
        int shown = 0;

        void initialize(std::string_view, std::string_view, std::string_view) override {}
        bool isReady() override { return ready; }
        // Uses the video up, so the next counts as ready only when the test says so.
        void show(std::string_view) override {
            ready = false;
            ++shown;
        }
    } videos;
    Player player{Launch{.prepare = [&](Machine& machine) { machine.videoAdverts = &videos; }}};

    player.open(rm_bannerExternal);
    // The room shows this first video, then stays until another is ready, which must not be shown
    // as well.
    videos.ready = true;
    player.step(seconds(4));
    EXPECT_EQ(player.room(), rm_bannerExternal);
    EXPECT_FALSE(player.findWidget("btn_skip"));
    videos.ready = true;
    player.step(2);
    EXPECT_EQ(player.room(), rm_mainMenu);
    EXPECT_EQ(videos.shown, 1);

    // With no video at all, the skip button is there after five seconds.
    videos.ready = false;
    player.open(rm_bannerExternal);
    player.step(seconds(5));
    player.tap("btn_skip");
    player.step();
    EXPECT_EQ(player.room(), rm_mainMenu);

    player.machine.network.connected = false;
    player.open(rm_bannerExternal);
    EXPECT_EQ(player.room(), rm_mainMenu);
}

TEST(CornerBanner, OpensItsLinkOnlyWhileTheServerKeepsItOn) {
    const std::pair<const char*, std::size_t> clicksByAnswer[] = {{"true", 1}, {"false", 0}};
    for (const auto& [answer, clicks] : clicksByAnswer) {
        ScriptedWeb web;
        Player player{web.launch()};
        player.open(rm_mainMenu);
        // Without bannerCorner_enabled the banner does not even ask the server.
        ADS_cornerBanner_create(player.game(), 1);
        EXPECT_THAT(web.sent("cbp_"), IsEmpty());

        player.globals().bannerCorner_enabled = true;
        ADS_cornerBanner_create(player.game(), 1);
        // Comes before the server has answered, so it opens nothing. Of the three taps just one
        // may open the link, and none when the answer is "false".
        player.tap({10, 10});
        web.answer("cbp_boolean.php", answer);
        player.tap({36, 36});
        player.tap({39, 10});
        EXPECT_THAT(player.takeLog("url"), SizeIs(clicks));
    }
}

}  // namespace
}  // namespace omb
