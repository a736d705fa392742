/*
 * Follows the login from the first "play" request to the linked account, the retries after a
 * failure and the coins paid for a score. StandInServer keeps accounts and answers by itself, so
 * settle() is enough there. ScriptedWeb answers only what a test tells it to, which suits
 * malformed answers and exact timing. A restart drops the linked account id until a new answer
 * arrives.
 */
#include "online/account_link.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/scripted_services.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

std::string newAccountWithScore(double score) {
    // The doubled braces come out as single ones: 24.5 gives {"i":"7","r":24.5,"he":0}.
    return fmt::format(R"({{"i":"7","r":{},"he":0}})", score);
}

TEST(AccountLink, EverySystemFindsItsAccountAgain) {
    const std::pair<const char*, const char*> names[] = {
        {"steam", R"(steamUser_17723[56][0-9]{4}\.[0-9]{2})"},
        {"win8", R"(windows8User_17723[56][0-9]{4}\.[0-9]{2})"},
        {"android", "player_.*"},
    };
    for (const auto& [system, name] : names) {
        StandInServer server;
        Player player{Launch{.system = system, .settings = server.settings()}};
        settle(player);
        // Time moves on between the runs, so a name made afresh from the clock would differ and
        // open a second account.
        player.machine.passTime(1000);
        player.restart();
        EXPECT_EQ(accountId(player.game()), "");
        settle(player);

        // The second request, sent after the restart.
        const Fields play = server.received("play").at(1).fields;
        EXPECT_THAT(play.at("n"), MatchesRegex(name));
        EXPECT_EQ(play.at("d"), system);
        EXPECT_EQ(play.at("p"), playerId(player.game()));
        EXPECT_EQ(server->service.accounts.size(), 1U);
        EXPECT_EQ(accountId(player.game()), "1001");
    }
}

// An id may have up to 1024 characters: the case with one "a" more is refused, and a number is
// taken as its digits. "KO" is the one answer that raises a popup. The cases with a score but no
// usable id must pay nothing.
TEST(AccountLink, OnlyAnAnswerWithAnIdOfASensibleLengthLinks) {
    const std::string longer(65, 'a');
    const std::string longest(1024, 'a');
    const struct {
        std::string body;
        std::string account;
        std::string popup;
    } cases[] = {
        {R"({"i":42,"he":0})", "42", ""},
        {R"({"i":")" + longer + R"(","he":0})", longer, ""},
        {R"({"i":")" + longest + R"(","he":0})", longest, ""},
        {R"({"i":"a)" + longest + R"(","he":0})", "", ""},
        {"KO", "", "error3b"},
        {"true", "", ""},
        {R"(["i"])", "", ""},
        {R"({"r":1000,"he":0})", "", ""},
        {R"({"i":"","r":1000,"he":0})", "", ""},
        {R"({"i":{},"r":1000,"he":0})", "", ""},
    };
    for (const auto& [body, account, popup] : cases) {
        SCOPED_TRACE(body);
        ScriptedWeb web;
        Player player{web.launch()};
        player.open(rm_mainMenu);
        web.answer("/play", body);
        player.step(seconds(10));
        EXPECT_EQ(accountId(player.game()), account);
        EXPECT_EQ(player.popup(), popup);
        EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
        // An answer that cannot be used is still an answer, and is not followed by a retry within
        // the ten seconds.
        EXPECT_THAT(web.sent("/play"), SizeIs(1));
    }
}

// The first attempt and five retries make six. Two of them fall in the six seconds without a
// network, so four requests go out, although the loop fails and waits six times.
TEST(AccountLink, WaitsAndFailuresShareFiveRetriesUntilThePlayerAsksAgain) {
    ScriptedWeb web;
    web.connected = false;
    Player player{web.launch()};
    player.step(seconds(6));
    web.connected = true;
    player.step(seconds(5));
    for (int failure = 0; failure < 6; ++failure) {
        web.fail("/play");
        player.step(seconds(5) + 1);
    }
    EXPECT_THAT(web.sent("/play"), SizeIs(4));

    // Asking again sends a request at once and brings the retries back. The next one is not yet
    // out after exactly five seconds, but one frame later.
    loginOnRequest(player.game());
    player.step();
    EXPECT_THAT(web.sent("/play"), SizeIs(5));
    web.fail("/play");
    player.step(seconds(5));
    EXPECT_THAT(web.sent("/play"), SizeIs(5));
    player.step();
    EXPECT_THAT(web.sent("/play"), SizeIs(6));
}

TEST(AccountLink, AFailedPlatformLoginUnlinks) {
    StandInServer server;
    Player player{onlineAt(server)};
    settle(player);
    player.machine.completions.post(IdentityEvent{"", "-1"});
    player.step();
    EXPECT_EQ(player.popup(), "error3");
    // Joined, the two ids are empty only if both are.
    EXPECT_EQ(accountId(player.game()) + playerId(player.game()), "");

    // The login is put off by 15 frames, so after 14 there is still no player id.
    startLogin(player.game(), 15);
    player.step(14);
    EXPECT_EQ(playerId(player.game()), "");
    settle(player);
    EXPECT_EQ(accountId(player.game()), "1001");
}

TEST(AccountLink, ThePlayMenuOffersALoginBeforeTheSharedLevels) {
    ScriptedWeb web;
    web.connected = false;
    Player player{web.launch()};
    // Long enough without a network to use up the retries, so that nothing logs in by itself once
    // the connection is back.
    player.step(seconds(30));
    web.connected = true;
    player.open(rm_playMenu);
    player.tap("btn_dungeons");
    EXPECT_EQ(player.popup(), "Text13");
    player.confirm();
    player.step();
    player.tap("btn_dungeons");
    EXPECT_EQ(player.room(), rm_levelSelectionShare);
}

// The same account reports a new score at each start. Moving from 25 to 30 reaches no new band and
// pays nothing, and falling back to 100 after 300 does not open a band again.
TEST(RewardBands, EachRunPaysOnlyANewlyReachedBand) {
    const std::pair<double, Amount> runs[] = {{9, 0},   {24.5, 20}, {25, 35},     {30, 0},  {300, 275},
                                              {100, 0}, {499, 0},   {1000, 1250}, {9000, 0}};
    ScriptedWeb web;
    Player player{web.launch()};
    Amount coins = 0;
    for (const auto& [score, paid] : runs) {
        SCOPED_TRACE(score);
        web.answer("/play", newAccountWithScore(score));
        player.step();
        // With nothing paid this looks for an empty text, which every text contains, so the next
        // line is what proves that no popup came.
        EXPECT_THAT(player.popup(), HasSubstr(paid > 0 ? fmt::format("{}#", paid) : ""));
        EXPECT_EQ(player.globals().game_popupOn, paid > 0);
        player.restart();
        // Read after the restart, so the coins must have been saved. The macro evaluates its
        // arguments once, so the sum grows once for each run.
        EXPECT_EQ(player.globals().game_MC_collectablesAll, coins += paid);
    }
}

// The account is linked all the same; only the payment is left out.
TEST(RewardBands, NothingIsPaidOnWin8) {
    ScriptedWeb web;
    Player player{web.launch(Save{}, "win8")};
    web.answer("/play", newAccountWithScore(1000));
    player.step();
    EXPECT_EQ(accountId(player.game()), "7");
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
}

TEST(RewardBands, TheNextSyncDoesNotTakeTheCoinsBack) {
    StandInServer server;
    Player player{onlineAt(server, Save{.coins = 100})};
    settle(player);
    // A score of 30 is worth 35 coins, which with the 100 in the save makes 135. The second run
    // must neither pay again nor bring back the older backup.
    server->service.accounts.at(0).grantedScore = 30;
    for (int run = 0; run < 2; ++run) {
        player.machine.passTime(60);
        player.restart();
        settle(player);
        EXPECT_EQ(player.globals().game_MC_collectablesAll, 135);
    }
    EXPECT_EQ(server->service.accounts.at(0).backup.at("co"), "135");
}

}  // namespace
}  // namespace omb
