/*
 * Tests the ways to share through Facebook: the screen that logs in and posts, the share box, and
 * the friend list with its messages. ScriptedFacebook holds the login status and the permission as
 * plain fields, records each request, and replies only through answer(). What the player sees is
 * read from the labels in the world. The waits are counted in frames, so several tests stop one
 * frame before a limit and then step over it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/friend_message.h"
#include "online/scripted_services.h"

namespace omb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

/// An empty room for a widget.
void openBareRoom(Player& player) {
    // Without its populate function the room brings in nothing of its own, so a widget made by the
    // test has the labels to itself.
    player.game().room(rm_facebook).populate = nullptr;
    player.open(rm_facebook);
}

std::vector<std::string> labels(Player& player) {
    std::vector<std::string> texts;
    for (const gui_label& label : player.game().world.each<gui_label>()) texts.push_back(label.text);
    return texts;
}

TEST(FacebookScreen, LogsInAsksForLeaveAndPostsOnceOnEachVisit) {
    ScriptedFacebook facebook;
    Player player{facebook.behind()};
    // The status and the permission are reset on each visit, so the second must go through login,
    // permission and post again. Visits count from 1 and the recorded requests from 0; at() throws
    // if a visit made no request of its own.
    for (const std::size_t visit : {1, 2}) {
        facebook.loginStatus = "IDLE";
        facebook.mayPublish = false;
        player.globals().lvlSel_currentLvl = 7;
        player.enter(rm_facebook);
        player.step(seconds(1));
        EXPECT_THAT(facebook.logins.at(visit - 1), ElementsAre("public_profile"));

        facebook.loginStatus = "AUTHORISED";
        player.step(seconds(1));
        EXPECT_THAT(facebook.permissionRequests.at(visit - 1), ElementsAre("publish_actions"));
        facebook.answer("granted");
        // Far longer than a post takes, to show that a visit posts no more than once.
        player.step(seconds(20));
        ASSERT_THAT(facebook.posts, SizeIs(visit));
        EXPECT_THAT(facebook.posts.back().text, EndsWith("level 7"));
        EXPECT_THAT(labels(player), ElementsAre("Thanks for sharing!"));
        EXPECT_FALSE(player.findWidget("gfx_wheel"));
    }
}

TEST(FacebookScreen, ALateSuccessTakesThePlaceOfTheTimeOutMessage) {
    ScriptedFacebook facebook;
    facebook.loginStatus = "FAILED";
    Player player{facebook.behind()};
    player.enter(rm_facebook);
    player.step(seconds(3) - 1);
    EXPECT_THAT(labels(player), IsEmpty());
    // The message appears exactly at three seconds, and not a frame sooner.
    player.step();
    EXPECT_THAT(labels(player), ElementsAre(StartsWith("Facebook is not available")));

    facebook.loginStatus = "AUTHORISED";
    player.step(seconds(2));
    // A single label is expected, so the thanks replace the earlier message instead of joining it.
    EXPECT_THAT(labels(player), ElementsAre("Thanks for sharing!"));
}

TEST(FacebookScreen, ARefusedPermissionIsAskedForAgainAndSilenceTimesOut) {
    ScriptedFacebook facebook;
    facebook.mayPublish = false;
    Player player{facebook.behind()};
    player.enter(rm_facebook);
    player.step(seconds(1));
    facebook.answer("denied");
    // The first refusal leads to a second request, which is never answered. The time-out is
    // measured from the refusal and comes on frame seconds(14).
    player.step(seconds(14) - 1);
    EXPECT_THAT(facebook.permissionRequests, SizeIs(2));
    EXPECT_THAT(labels(player), IsEmpty());
    player.step();
    EXPECT_THAT(labels(player), SizeIs(1));
}

TEST(FacebookScreen, ASecondDenialEndsItSilentlyForItsWidgetsTooAndBackLeadsWhenceThePlayerCame) {
    ScriptedFacebook facebook;
    facebook.loginStatus = "DENIED";
    Player player{facebook.behind()};
    player.open(rm_facebook);
    player.step(seconds(20));
    EXPECT_THAT(facebook.logins, SizeIs(1));
    EXPECT_THAT(labels(player), IsEmpty());

    // A widget finds the login that the screen asked for, and asks no more.
    const auto& shared = player.game().world.create<uti_facebook_share>();
    player.step(seconds(3));
    EXPECT_THAT(facebook.logins, SizeIs(1));
    EXPECT_TRUE(shared.finishedSharing);
    // The text is still that of the start: the widget has finished but reports no error.
    EXPECT_EQ(shared.label_text, "Connecting...#Please wait");
    player.tap("btn_back");
    EXPECT_EQ(player.room(), rm_mainMenu);

    // Coming from a level, the way back leads to the level selection instead of the main menu.
    player.globals().game_prevRoom = "mainGame";
    player.open(rm_facebook);
    player.press(Key::escape);
    EXPECT_EQ(player.room(), rm_levelSelection);
}

TEST(ShareBox, OpensTheDialogOrGivesUpAfterThreeTries) {
    ScriptedFacebook facebook;
    Player player{facebook.behind()};
    // Set before the box is created, and expected in the dialog it opens.
    player.globals().fb_share_caption = "Look";
    const auto& shared = player.game().world.create<uti_facebook_share>();
    player.step(seconds(5));
    EXPECT_THAT(facebook.dialogs, ElementsAre(Contains(Pair("caption", "Look"))));
    EXPECT_EQ(shared.label_text, "Thanks for sharing!");
    EXPECT_TRUE(shared.finishedSharing);

    facebook.loginStatus = "FAILED";
    const auto& failed = player.game().world.create<uti_facebook_share>();
    player.step(seconds(10));
    EXPECT_THAT(facebook.logins, SizeIs(3));
    EXPECT_THAT(failed.label_text, StartsWith("Facebook connection#not available"));
    EXPECT_TRUE(failed.finishedSharing);

    // Once it has given up, a login that holds later posts nothing.
    facebook.loginStatus = "AUTHORISED";
    // The second box is finished for good, so the one dialog is still that of the first.
    player.step(seconds(5));
    EXPECT_THAT(facebook.dialogs, SizeIs(1));
}

class FriendMessage : public testing::Test {
protected:
    FriendMessage() {
        openBareRoom(player);
        auto& first = player.game().world.create<uti_facebook_friendMessage>();
        first.nav_btn_nextPage_offsetX = 200;
        first.nav_btn_prevPage_offsetX = 175;
    }

    uti_facebook_friendMessage& widget() {
        return *player.game().world.each<uti_facebook_friendMessage>().begin();
    }

    /// Eight friends, of whom the first has no picture, after an entry that is nobody's for want of an id.
    void sendFriends() {
        // The list is left open here, filled up with id1 to id7 below, and closed when it is sent.
        std::string list = R"({"data":[{"name":"Nobody"},{"id":"id0","name":"F0"})";
        for (int n = 1; n < 8; ++n) {
            list +=
                fmt::format(R"(,{{"id":"id{0}","name":"F{0}","picture":{{"data":{{"url":"p{0}"}}}}}})", n);
        }
        // The widget needs this time to log in and ask for the list before an answer can reach it.
        player.step(seconds(1) + 1);
        facebook.answer(list + "]}");
        player.step(2);
    }

    ScriptedWeb web;
    ScriptedFacebook facebook;
    Player player{facebook.behind(web.launch())};
};

TEST_F(FriendMessage, ShowsSixFriendsToAPageEachWithTheirOwnPicture) {
    sendFriends();
    EXPECT_THAT(labels(player), ElementsAre("F0", "F1", "F2", "F3", "F4", "F5"));
    EXPECT_EQ(widget().rows[4].button->position(), (Vec2{90, 34}));
    web.sendPicture("jpgtopng.php?url=p1", {48, 48});
    web.sendPicture("jpgtopng.php?url=p2", {11, 11});
    // On the first page this must change nothing. The picture of 48 pixels is shown at half size,
    // while the one of 11 pixels stays hidden, like that of the friend who has none.
    player.tap(*widget().previousPage);
    player.step();
    EXPECT_EQ(widget().rows.at(0).picture->xscale, 0);
    EXPECT_EQ(widget().rows.at(1).picture->xscale, 0.5);
    EXPECT_EQ(widget().rows.at(2).picture->xscale, 0);

    player.tap(*widget().nextPage);
    // The list is answered a second time. Had it been added to the first, F0 and the others would
    // follow F7 on the last page.
    sendFriends();
    player.tap(*widget().nextPage);
    player.step();
    EXPECT_THAT(labels(player), ElementsAre("F6", "F7"));

    // The second row of the second page is the eighth friend, so the dialog must go to id7 and not
    // to the id1 that held this row before.
    player.tap(*widget().rows[1].button);
    player.step();
    EXPECT_THAT(facebook.dialogs,
                ElementsAre(testing::IsSupersetOf(
                    {Pair("to", "id7"), Pair("access_token", "token"), Pair("name", "OMBREVALE")})));
    EXPECT_THAT(labels(player), IsEmpty());
    // The post id in the answer is what makes the message count as sent. The next test answers
    // without one.
    facebook.answer(R"({"post_id":"1"})");
    player.step();
    EXPECT_EQ(widget().label_text, "Thanks for sharing!");
}

TEST_F(FriendMessage, SaysSoWhenTheMessageDidNotGoOut) {
    sendFriends();
    player.tap(*widget().rows[0].button);
    player.step();
    facebook.answer("{}");
    player.step();
    EXPECT_THAT(widget().label_text, StartsWith("Message was not sent"));
}

TEST_F(FriendMessage, AnAnswerWithoutAListIsAListOfNobody) {
    player.step(seconds(1));
    // An error leaves the widget connected with a complete but empty list, and no text is shown
    // for it.
    facebook.answer(R"({"error":{}})");
    player.step(2);
    EXPECT_TRUE(widget().finishedConnecting);
    EXPECT_TRUE(widget().friendListIsComplete);
    EXPECT_THAT(widget().rows, IsEmpty());
    EXPECT_TRUE(widget().nextPage->visible);
    EXPECT_EQ(widget().label_text, "");
}

}  // namespace
}  // namespace omb
