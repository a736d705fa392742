/*
 * Follows the gamepad focus as it moves between buttons, starts, gets lost and comes back, and
 * checks the marker drawn around it. The controller holds the focus in `objPadSel`; presses move
 * it, and `GUI_padGUI_set` or a newly opened screen or popup gives it. Most tests read it by
 * widget name, where an empty name means that nothing is focused.
 */
#include <gtest/gtest.h>

#include "support/player.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

TEST(PadFocus, MovesToTheNearestButtonButPrefersOneInLine) {
    Player player{onGamepad()};
    player.open(rm_settings);
    // The moves follow on from one another, starting at the button that the settings screen
    // focuses. The second down finds nothing lower, so the focus stays where it is.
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

TEST(PadFocus, StartsWithTheScreenOrWithTheFirstFocusThatAPopupGives) {
    // Here a connected gamepad alone gives no focus, so the press has no button to act on and the
    // main menu stays.
    Player phone{Launch{.gamepad = true}};
    phone.press(PadButton::face1);
    EXPECT_EQ(phone.focus(), "");
    EXPECT_EQ(phone.room(), rm_mainMenu);

    Player desktop{Launch{.system = "steam"}};
    // The gamepad arrives after the menu has opened. A direction does not create a focus by
    // itself, but the popup brings one.
    desktop.game().input.setPadConnected(true);
    desktop.press(PadButton::down);
    EXPECT_EQ(desktop.focus(), "");
    openMessage(desktop.game(), "Text1");
    desktop.step();
    EXPECT_EQ(desktop.focus(), "Ok");

    Player later{Launch{.system = "steam"}};
    later.game().input.setPadConnected(true);
    // A screen opened after the gamepad was connected gives the focus at once, even when a tap
    // opened it.
    later.tap("btn_settings");
    EXPECT_EQ(later.focus(), "btn_langEN");
}

TEST(PadFocus, TheMarkerStaysWhenTheGamepadIsPulledOut) {
    Player player{onGamepad()};
    player.press(PadButton::down);
    // The focus is kept while the gamepad is away, so the next press down goes on from the shop
    // button instead of starting over.
    player.game().input.setPadConnected(false);
    player.step();
    EXPECT_EQ(player.focus(), "btn_shop");
    player.game().input.setPadConnected(true);
    player.press(PadButton::down);
    EXPECT_EQ(player.focus(), "btn_extract");
}

TEST(PadFocus, AHiddenOrLostFocusWaitsUntilItsScreenGivesItAgain) {
    // The focus can be lost in two ways: its button is hidden but still referred to, or the
    // reference itself is emptied. Both must behave alike.
    const std::function<void(Controller&)> losses[] = {
        [](Controller& con) { con.objPadSel->visible = false; },
        [](Controller& con) { con.objPadSel = {}; },
    };
    for (const auto& lose : losses) {
        Player player{onGamepad()};
        Controller& con = *player.globals().CONTROLLER;
        // Taken before the loss, because the second way leaves nothing in `objPadSel` to find the
        // button by.
        gui_button& play = *con.objPadSel;
        lose(con);
        player.step();
        for (const PadButton button : {PadButton::down, PadButton::right, PadButton::face1})
            player.press(button);
        EXPECT_EQ(player.focus(), "");
        EXPECT_EQ(player.room(), rm_mainMenu);

        play.visible = true;
        // Showing the button is not relied on to bring the focus back; it is given explicitly, and
        // only then does down move on.
        GUI_padGUI_set(player.game(), play);
        player.step();
        player.press(PadButton::down);
        EXPECT_EQ(player.focus(), "btn_shop");
    }
}

TEST(PadFocus, TheMarkerCoversTheFocusedPictureExactly) {
    for (const Sprite* picture : {&spr_btn_row, &spr_btn_info, &spr_btn_back}) {
        Player player{onGamepad()};
        gui_button& button = *player.globals().CONTROLLER->objPadSel;
        button.setPicture(picture);
        GUI_padGUI_set(player.game(), button);
        player.step();
        const std::vector<Quad>& drawn = player.game().canvas.list().gui;
        // The marker is drawn last, in nine pieces.
        Vec2 low = drawn.back().corners[0];
        Vec2 high = low;
        // Corner 0 is the top left of a piece and corner 2 its bottom right. No piece may be
        // turned inside out, and together the nine must span exactly the picture, from its
        // position to its position plus its size.
        for (auto quad = drawn.end() - 9; quad != drawn.end(); ++quad) {
            EXPECT_LE(quad->corners[0].x, quad->corners[2].x);
            EXPECT_LE(quad->corners[0].y, quad->corners[2].y);
            low = {std::min(low.x, quad->corners[0].x), std::min(low.y, quad->corners[0].y)};
            high = {std::max(high.x, quad->corners[2].x), std::max(high.y, quad->corners[2].y)};
        }
        EXPECT_EQ(low, button.position()) << picture->name;
        EXPECT_EQ(high, button.position() + picture->size()) << picture->name;
    }
}

}  // namespace
}  // namespace omb
