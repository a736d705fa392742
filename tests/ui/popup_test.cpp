/*
 * Opens messages, errors and questions over one another and checks who holds the lock and the
 * focus. An open popup sets `game_popupOn`, which keeps the screen beneath from reacting; closing
 * the last one clears it and returns the focus to the button that had it before. The tests close
 * popups in different orders, because the lock must follow the popups that remain.
 */
#include "ui/popup.h"

#include <gmock/gmock.h>

#include "support/player.h"

namespace omb {
namespace {

TEST(Popups, ANewOneReplacesAMessageAndTheFocusStillFindsItsWayBack) {
    Player player{onGamepad()};
    player.press(PadButton::down);
    openMessage(player.game(), "Text1");
    openError(player.game(), "error5");
    openQuestion(player.game(), "Text12", "");
    EXPECT_TRUE(player.globals().game_popupOn);

    // One press is enough to clear the three, and the focus goes back past them to the button
    // chosen before the first.
    player.press(PadButton::face1);
    EXPECT_EQ(player.popup(), "");
    EXPECT_FALSE(player.globals().game_popupOn);
    EXPECT_EQ(player.focus(), "btn_shop");
}

TEST(Popups, ClosingAMessageOverAQuestionLeavesTheScreenBeneathLocked) {
    Player player{onGamepad()};
    openQuestion(player.game(), "Text12", "endGameYes");
    openMessage(player.game(), "Text1");
    player.press(PadButton::face1);
    EXPECT_EQ(player.popup(), "Text12");
    EXPECT_TRUE(player.globals().game_popupOn);

    // The message is gone but the question still locks the menu, so this tap must not open the
    // settings.
    player.tap("btn_settings");
    EXPECT_EQ(player.room(), rm_mainMenu);
    // The directions move only between the question's own buttons and end on No, with which the
    // game keeps running.
    for (const PadButton direction : {PadButton::up, PadButton::right, PadButton::right})
        player.press(direction);
    EXPECT_EQ(player.focus(), "No");
    player.press(PadButton::face1);
    EXPECT_TRUE(player.game().running());
    EXPECT_FALSE(player.globals().game_popupOn);
}

TEST(Popups, AnsweringAQuestionUnderAMessageLeavesTheMessageInCharge) {
    Player player{onGamepad()};
    const gui_popupYesNo& question = openQuestion(player.game(), "Text12", "");
    openMessage(player.game(), "Text1");
    // The tap answers the question although the message was opened later. The lock and the focus
    // belong to the message and must stay with it.
    player.tap(*question.btn_no);
    player.step();
    EXPECT_TRUE(player.globals().game_popupOn);
    EXPECT_EQ(player.focus(), "Ok");

    player.press(PadButton::face1);
    player.step();
    EXPECT_FALSE(player.globals().game_popupOn);
    EXPECT_EQ(player.focus(), "btn_empezar");
}

TEST(Popups, OneThatEndsWithItsRoomLocksNothingInTheNext) {
    Player player;
    openMessage(player.game(), "Text1");
    // The room changes while the message is open. If its lock outlived it, the pause button in the
    // new room would not react.
    player.playTest({"#@.....#KD#", "###########"});
    player.step();
    player.tap("btn_pause");
    EXPECT_FALSE(player.globals().game_isRunning);
}

TEST(Popups, AQuestionIsGoneBeforeItsAnswerOpensAnother) {
    Player player{onGamepad()};
    // The answer opens a message from within the callback. The question has to be gone by then, or
    // its closing would take the lock and focus from the new popup.
    player.game().callbacks.popupAnswer = [](Game& game, std::string_view answer) {
        openMessage(game, answer);
    };
    openQuestion(player.game(), "Text12", "edit1");
    player.press(PadButton::face1);
    EXPECT_EQ(player.popup(), "edit1");
    EXPECT_EQ(player.focus(), "Ok");
    player.press(PadButton::face1);
    // The focus returns to the menu button, not to the question that came in between.
    EXPECT_EQ(player.focus(), "btn_empezar");
}

TEST(Popups, OnlyItsCreatorClosesAWaitNotice) {
    Player player{onGamepad()};
    gui_popup& notice = openMessage(player.game(), "edit19");
    // Hiding the close button makes the popup a wait notice: a tap, the gamepad and escape all
    // leave it open.
    notice.btn_close->visible = false;
    player.tap(*notice.btn_close);
    player.press(PadButton::face1);
    player.press(Key::escape);
    ASSERT_EQ(player.popup(), "edit19");

    player.game().world.destroy(notice);
    player.press(PadButton::face1);
    // Once the notice is destroyed, the same gamepad button works on the menu again and opens the
    // play menu.
    EXPECT_EQ(player.room(), rm_playMenu);
}

}  // namespace
}  // namespace omb
