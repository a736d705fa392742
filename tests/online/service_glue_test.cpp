/*
 * Calls the analytics and advert functions on a simulated player and compares the log lines and
 * banner area that come of it. Each test builds its own players, so no log or banner carries over
 * to another.
 */
#include <gmock/gmock.h>

#include "online/adverts.h"
#include "online/analytics.h"
#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Analytics, SmallNumbersArePaddedAndUnknownTagsAreDropped) {
    Player player;
    Game& game = player.game();
    ANALYTICS_send(game, "playLevel", 9);
    ANALYTICS_send(game, "playLevel", 10);
    ANALYTICS_send(game, "VideoAdPlayed", "0");
    ANALYTICS_send(game, "shareLevel", 0);
    // `ElementsAre` compares the whole log in order, so these five sends must give exactly four
    // lines: even an empty line for this tag would fail the test.
    ANALYTICS_send(game, "BuyHardWithVideoAds", "D1");
    EXPECT_THAT(player.takeLog("analytics"),
                ElementsAre("Playing Level: 09", "Playing Level: 10", "Video ad played:0", "Sharing level"));
}

TEST(SystemBanner, StartsHiddenAndShowsAtTheBottomCentreOnWin8Only) {
    Player android;
    ADS_regularBanner_show(android.game());
    EXPECT_FALSE(android.machine.banner.area());

    Player player{Launch{.system = "win8"}};
    const StripBanner& banner = player.machine.banner;
    // The banner has an area before it is shown, but its lower edge lies above the top of the
    // screen.
    EXPECT_LT(banner.area().value().bottom(), 0);
    ADS_regularBanner_show(player.game());
    const Rect shown = banner.area().value();
    EXPECT_EQ((Vec2{shown.x + shown.width / 2, shown.bottom()}), (Vec2{120, 160}));
    ADS_regularBanner_remove(player.game());
    EXPECT_FALSE(banner.area());
}

TEST(Adverts, TheSwitchSilencesBothChannels) {
    Player player{Launch{.system = "win8"}};
    player.globals().banner_enabled = false;
    ADS_videoBanner_show(player.game());
    ADS_regularBanner_show(player.game());
    EXPECT_THAT(player.takeLog("video"), IsEmpty());
    EXPECT_LT(player.machine.banner.area().value().bottom(), 0);
}

}  // namespace
}  // namespace omb
