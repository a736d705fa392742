// A level's whole life, between two installations and a server, with nothing but what a player can do.
#include "core/shared_records.h"
#include "editor/builder.h"
#include "online/account_link.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::ElementsAre;

/// Sets the knight running to the right, and waits for the panel behind the door.
void runToTheDoor(Player& player) {
    // A failed ASSERT leaves only this function, so callers that go on afterwards wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(player.room(), rm_mainGame);
    player.step(seconds(1));
    player.press(Key::right);
    player.step(seconds(10));
    ASSERT_TRUE(player.globals().game_isLevelFinished);
}

void playTheNewestLevel(Player& player) {
    // The first settle lets the list arrive, the second the chosen map. Row 0 is the newest level,
    // and the ten frames are the browser's wait before the game starts.
    settle(player);
    player.tap({60, 10});
    settle(player);
    player.step(10);
    runToTheDoor(player);
}

TEST(SharingStory, ALevelIsPaintedTestedSharedAndThenPlayedAndVotedForElsewhere) {
    StandInServer server;
    // With two levels on the server, the guest finds the author's only if the newest is listed
    // first.
    server->service.addLevel("An older one", playableMap);

    Builder author{rm_editorPhone, {}, onlineAt(server)};
    settle(author);
    // A floor of seven bricks in row 6 carries the pieces in row 5, so a run to the right passes
    // coin and key before the door.
    for (int column = 1; column <= 7; ++column) author.paint("brick", column, 6);
    author.paint("MCstart", 1, 5);
    author.paint("coin", 3, 5);
    author.paint("key", 4, 5);
    author.paint("door", 7, 5);
    // Before a test run has reached the door, sharing is refused with edit12; after it the same
    // button leads to the question for a name.
    author.tap("btn_share");
    ASSERT_EQ(author.popup(), "edit12");
    author.confirm();

    author.tap("btn_play");
    ASSERT_NO_FATAL_FAILURE(runToTheDoor(author));
    author.tap("btn_back");
    author.step(2);
    ASSERT_EQ(author.room(), rm_editorPhone);
    author.tap("btn_share");
    author.confirm();
    author.type("Grenier d'été");
    settle(author);
    ASSERT_EQ(author.popup(), "edit15");
    EXPECT_EQ(author.globals().game_MC_gemsAll, 4);
    // The author's own test run adds nothing to this total, whereas the guest's run through the
    // same level brings it to 1.
    EXPECT_EQ(author.globals().game_MC_collectablesAll, 0);

    Player guest{onlineAt(server)};
    settle(guest);
    const std::string guestId = accountId(guest.game());
    ASSERT_NE(guestId, accountId(author.game()));
    guest.open(rm_playMenu);
    guest.tap("btn_dungeons");
    ASSERT_NO_FATAL_FAILURE(playTheNewestLevel(guest));
    EXPECT_EQ(guest.files.read("shared.map"), author.files.read("shared.map"));
    EXPECT_EQ(guest.globals().game_MC_collectablesAll, 1);
    guest.tap("btn_voteLevel");
    guest.step();
    guest.tap("btn_voteYes");
    guest.tap("btn_pauseVoteBack");
    guest.tap("btn_back");
    ASSERT_EQ(guest.room(), rm_levelSelectionShare);

    // A second run that is no better earns nothing, and the server hears nothing of it.
    ASSERT_NO_FATAL_FAILURE(playTheNewestLevel(guest));
    // Lets a late report arrive before the requests are counted.
    settle(guest);
    EXPECT_EQ(guest.globals().game_MC_collectablesAll, 1);
    // One request of each kind for the whole story: the share is the author's, the other three
    // come from the guest's first run.
    for (const char* servlet : {"share", "played", "finished", "vote"})
        EXPECT_EQ(server.received(servlet).size(), 1) << servlet;

    const SharedLevel level = server->service.levels.back();
    EXPECT_EQ(level.name, "Grenier d'été");
    EXPECT_EQ(level.author, accountId(author.game()));
    EXPECT_THAT(level.playedBy, ElementsAre(guestId));
    EXPECT_THAT(level.finishedBy, ElementsAre(guestId));
    EXPECT_THAT(level.likedBy, ElementsAre(guestId));
}

TEST(SharingStory, IdsAsLongAsAServiceMayMakeThemFollowTheLevelEverywhere) {
    // With characters that a query, a message or a record might take for its own.
    std::string levelId = "é&map=L1 #/%+|";
    while (levelId.size() < 1024) levelId += "0123456789abcdef";
    // The start of the id is 15 bytes, so 63 rounds reach 1023 and the 64th 1039, which is cut to
    // exactly 1024. The cut falls among plain digits and letters, so it splits no character.
    levelId.resize(1024);
    // Also 1024 long, too large for any built-in integer, and ending in the character that
    // separates the fields of a record.
    const std::string account = std::string(1023, '9') + "|";
    StandInServer server;
    server->service.addLevel("Far", playableMap).id = levelId;

    Player guest{onlineAt(server)};
    settle(guest);
    // The account exists only once the guest has settled. Its id is then changed on the server,
    // and the restart makes the guest take up the new one.
    server->service.accounts.at(0).id = account;
    guest.restart();
    settle(guest);
    ASSERT_EQ(accountId(guest.game()), account);
    guest.open(rm_playMenu);
    guest.tap("btn_dungeons");
    ASSERT_NO_FATAL_FAILURE(playTheNewestLevel(guest));
    EXPECT_EQ(guest.files.read("shared.map"), playableMap);
    guest.tap("btn_voteLevel");
    guest.step();
    guest.tap("btn_voteYes");
    settle(guest);

    // The record is found under the full id and reads back whole, although the id itself contains
    // the separator.
    EXPECT_EQ(JSON_maps_getScore(guest.game(), levelId), "0");
    EXPECT_EQ(JSON_maps_getVoted(guest.game(), levelId), "1");
    for (const char* servlet : {"played", "finished", "vote"}) {
        ASSERT_EQ(server.received(servlet).size(), 1) << servlet;
        // The server must get both ids back unchanged after decoding, neither shortened nor split
        // at the & or =.
        EXPECT_EQ(server.received(servlet)[0].fields.at("m"), levelId) << servlet;
        EXPECT_EQ(server.received(servlet)[0].fields.at("p"), account) << servlet;
    }
    const SharedLevel& level = server->service.levels.back();
    EXPECT_THAT(level.playedBy, ElementsAre(account));
    EXPECT_THAT(level.finishedBy, ElementsAre(account));
    EXPECT_THAT(level.likedBy, ElementsAre(account));
}

}  // namespace
}  // namespace omb
