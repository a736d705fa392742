#include <gtest/gtest.h>

#include "support/player.h"

namespace omb {
namespace {

TEST(PadFocus, MovesToTheNearestButtonButPrefersOneInLine) {
    Player player{onGamepad()};
    player.open(rm_settings);
    const std::pair<PadButton, std::string_view> moves[] = {
        {PadButton::right, "btn_langFR"},       {PadButton::down, "btn_controlNormal"},
        {PadButton::down, "btn_controlNormal"}, {PadButton::right, "btn_controlInverted"},
        {PadButton::up, "btn_langES"},          {PadButton::up, "btn_back"},
        {PadButton::left, "btn_audioOn"},
    };
    for (const auto& [direction, focus] : moves) {
        player.press(direction);
        EXPECT_EQ(player.focus(), focus);
    }
}

TEST(PadFocus, NeedsAGamepadOnSteamAndTakesOneThatIsPluggedInLater) {
    Player phone{Launch{.gamepad = true}};
    phone.press(PadButton::face1);
    EXPECT_EQ(phone.focus(), "");
    EXPECT_EQ(phone.room(), rm_mainMenu);

    Player desktop{Launch{.system = "steam"}};
    EXPECT_EQ(desktop.focus(), "");
    desktop.game().input.setPadConnected(true);
    desktop.step();
    EXPECT_EQ(desktop.focus(), "btn_empezar");
}

TEST(PadFocus, TheMarkerGoesWithTheGamepadAndComesBackWhereItWas) {
    Player player{onGamepad()};
    player.press(PadButton::down);
    player.game().input.setPadConnected(false);
    player.step();
    EXPECT_EQ(player.focus(), "");
    player.game().input.setPadConnected(true);
    player.step();
    EXPECT_EQ(player.focus(), "btn_shop");
}

}  // namespace
}  // namespace omb
