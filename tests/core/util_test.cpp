/*
 * Exercises small helpers one at a time: server addresses, lookups by name, the placing and easing
 * of widgets, and the nesting limit of the JSON reader. Most go through a started player, because
 * the helpers work on its globals, world and log.
 */
#include "core/util.h"

#include <gmock/gmock.h>

#include "core/json.h"
#include "core/lookup.h"
#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;

TEST(Parameters, AddressesCarryTheSystemAndStayEmptyWithoutAServer) {
    const std::pair<std::string, std::string> systems[] = {
        {"ios", "ios"}, {"windowsPhone", "win8"}, {"linux", "android"}};
    for (const auto& [system, type] : systems) {
        Player player{Launch{.system = system, .settings = {{"makerServer", "http://127.0.0.1:9/"}}}};
        EXPECT_EQ(player.globals().bannerCorner_link,
                  "http://127.0.0.1:9/cbp_link.php?id=ombrevale&os=" + type);
    }
    EXPECT_EQ(Player{}.globals().bannerCorner_link, "");
}

TEST(Lookups, AnUnknownNameGivesNothingAndTellsTheDeveloper) {
    Player player;
    EXPECT_EQ(UTIL_getObjectByName(player.game(), "gui_button"), &gui_button::type);
    EXPECT_FALSE(UTIL_getBackgroundByName(player.game(), "spr_title"));
    EXPECT_FALSE(UTIL_getRoomByName(player.game(), "rm_moon"));
    EXPECT_THAT(player.takeLog("message"),
                ElementsAre("ERROR: UTIL_getBackgroundByName() -> object [spr_title] do not exist.",
                            "ERROR: UTIL_getRoomByName() -> room [rm_moon] do not exist."));
}

TEST(Gui, AWidgetIsMovedToADesignPositionInsideTheBands) {
    Player player;
    player.machine.display = {600, 320};
    player.globals().DEBUG_SCREEN = false;
    player.open(rm_playMenu);
    auto& label = player.game().world.create<gui_label>();
    EXPECT_EQ(UTIL_instanceMoveGui(player.game(), {10, 20}, label), 1);
    // The side band is (600 - 480) / 2 = 60 pixels, or 30 units at scale 2, so x becomes 10 + 30 =
    // 40. There is no band above, so y stays.
    EXPECT_EQ(label.position(), (Vec2{40, 20}));
}

TEST(Motion, AnEasingWaitsForItsDelayAndEndsExactlyOnItsTarget) {
    Player player;
    auto& label = player.game().world.create<gui_label>();
    MOTION_easing_ini(label, {80, -8}, 8, 2);
    for (int frame = 0; frame < 3; ++frame) MOTION_easing_update(label);
    // Two of the three updates are the delay. The third moves by an eighth of the way: 80 / 8 = 10
    // and -8 / 8 = -1.
    EXPECT_EQ(label.position(), (Vec2{10, -1}));
    for (int frame = 0; frame < 60; ++frame) MOTION_easing_update(label);
    // An eighth of the rest per frame would still leave about 0.02 after 60 frames, so the end has
    // to be set to the target.
    EXPECT_EQ(label.position(), (Vec2{80, -8}));
}

TEST(Json, AFloodOfBracketsIsRefusedUnlessItIsInAText) {
    // The brackets are balanced, so only their depth can be the reason to refuse.
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // The escaped quote does not end the text. A count that took it for the end would see the 100
    // brackets as nesting.
    EXPECT_TRUE(parseJson("[\"\\\"" + std::string(100, '[') + "\"]"));
}

}  // namespace
}  // namespace omb
