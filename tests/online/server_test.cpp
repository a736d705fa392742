// The game against the stand-in server, over real HTTP.
#include <gmock/gmock.h>

#include <chrono>

#include "core/signed_request.h"
#include "online/account_link.h"
#include "online/house_adverts.h"
#include "platform/sdl_codec.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::IsEmpty;

TEST(SignedRequest, AnyTextReachesTheServiceWhole) {
    StandInServer server;
    Player player{onlineAt(server)};
    settle(player);

    // Holds what JSON escapes, the quote and the backslash, and what a form body gives a meaning
    // to: &, =, + and %. The é takes more than one byte.
    const std::string name = "\"Café\" a&b=c+%20\\";
    std::string map = "#ROOM_SIZE,720,480,\n";
    // 1350 pieces of 14 bytes and the first line of 20 make a map of 18,920 bytes.
    for (int piece = 0; piece < 1350; ++piece) map += "#brick,16,32,\n";
    JSON_sendData(player.game(), "share", {{"p", accountId(player.game())}, {"n", name}, {"r", map}});
    settle(player);
    EXPECT_EQ(server->service.levels.at(0).name, name);
    EXPECT_EQ(server->service.levels.at(0).map, map);
}

TEST(SignedRequest, AnotherOrderOrSaltIsRefused) {
    StandInServer server;
    Player player{onlineAt(server)};
    settle(player);
    // Here m stands ahead of p, while the messages in the other tests begin with p. A refused
    // message shows as a request with no fields.
    JSON_sendData(player.game(), "played", {{"m", "L1"}, {"p", "1001"}});
    // Changes the service's side alone; the game goes on signing with the salt it was launched
    // with, and the login ends in a popup.
    server->service.salt = "0another";
    startLogin(player.game(), 1);
    settle(player);
    EXPECT_THAT(server.received("played").at(0).fields, IsEmpty());
    EXPECT_EQ(player.popup(), "error3");
}

TEST(SignedRequest, AnySaltThatIsNotEmptySignsAsItStands) {
    StandInServer server;
    // One character, then quotes, a non-ASCII letter and the signs & and =, then 301 characters.
    // An account id afterwards shows that the service accepted the signature.
    for (const std::string& salt :
         std::vector<std::string>{"x", "Salt of the Vale: \"ü\" & =", std::string(300, 'Q') + "0"}) {
        SCOPED_TRACE(salt);
        server->service.salt = salt;
        Player player{onlineAt(server)};
        settle(player);
        EXPECT_NE(accountId(player.game()), "");
    }
}

TEST(SignedRequest, WithoutASaltTheServiceIsNotSetAndHearsNothing) {
    StandInServer server;
    // The setting is missing in the first round and empty in the second, and both must act alike.
    for (const bool given : {false, true}) {
        Launch launch = onlineAt(server);
        if (given) {
            launch.settings["json_secureWord"] = "";
        } else {
            launch.settings.erase("json_secureWord");
        }
        Player player{launch};
        settle(player);
        // Sent by hand, to show that a message other than the login is held back too.
        JSON_sendData(player.game(), "save", {{"p", "1001"}});
        settle(player);
        EXPECT_EQ(accountId(player.game()), "");
        // The login counts as failed once, although no request went out.
        EXPECT_EQ(player.globals().gameCenterController->failTimes, 1);
    }
    EXPECT_THAT(server.received("play"), IsEmpty());
    EXPECT_THAT(server.received("save"), IsEmpty());
}

TEST(SignedRequest, OtherPlayersFinishesAndVotesEarnTheAuthorCoins) {
    StandInServer server;
    Player author{onlineAt(server)};
    settle(author);
    // The first level the service holds goes by the id L1, which the visitors name below.
    server->service.addLevel("Attic", "", accountId(author.game()));
    for (int count = 0; count < 2; ++count) {
        Player visitor{onlineAt(server)};
        settle(visitor);
        Message message{{"p", accountId(visitor.game())}, {"m", "L1"}};
        JSON_sendData(visitor.game(), "finished", message);
        // Appended to the message already used, so p and m keep their order and v comes last.
        message.emplace_back("v", "yes");
        JSON_sendData(visitor.game(), "vote", message);
        // The visitor ends with this round of the loop, so its two messages have to be through
        // before that.
        visitor.waitForWeb();
    }
    // The author hears of the reward at the next start. Two visitors with a finish and a vote each
    // make a score of 12, and that pays 20 coins. A score of 10 pays 20 as well, as the slow
    // server's test shows, so coins do not follow the score point by point.
    author.restart();
    settle(author);
    EXPECT_EQ(author.globals().gameCenterController->rewardScore, 12);
    EXPECT_EQ(author.globals().game_MC_collectablesAll, 20);
}

/// A server with much to give: a backup, a reward, new prices and an advert.
void stock(const StandInServer& server) {
    server->site.parameters = R"({"offerDiscount":50})";
    server->site.interstitialSwitch = "true";
    // The local save has no newer change to set against this, so one good answer would bring 900
    // coins and 20 more for the score of 10.
    server->fixedAnswers["play"] = R"({"i":"7","r":10,"co":900,"ge":8,"le":12,"sh":1,"he":3,"am":2,"d":1})";
}

TEST(FailingServer, ChangesNoSaveAndLetsTheGameReachItsMenu) {
    for (const Fault fault :
         {Fault::down, Fault::cutOff, Fault::emptyAnswer, Fault::html, Fault::brokenJson, Fault::deepJson}) {
        SCOPED_TRACE(static_cast<int>(fault));
        StandInServer server;
        stock(server);
        server->fault = fault;
        Player player{onlineAt(server)};
        const auto before = player.files.written;
        // Six rounds of a settled web and one more second give the game time to repeat its
        // requests, and those must fail without harm too.
        for (int second = 0; second < 6; ++second) {
            settle(player);
            player.step(seconds(1));
        }
        // Without a request the checks below would hold for a game that never asked.
        EXPECT_THAT(server.received("play"), testing::Not(IsEmpty()));
        EXPECT_EQ(player.room(), rm_mainMenu);
        // Joined, the two are empty only if no popup is open and no account was given.
        EXPECT_EQ(player.popup() + accountId(player.game()), "");
        EXPECT_TRUE(player.files.written == before);
    }
}

TEST(FailingServer, HoldsUpNoFrameWhileItIsSlow) {
    StandInServer server;
    stock(server);
    server->fault = Fault::slow;
    Player player{onlineAt(server)};
    const auto before = player.files.written;
    const auto start = std::chrono::steady_clock::now();
    // Six seconds of game time, which must take less than that on the real clock. Frames that
    // waited for the server would use the time up.
    player.step(seconds(6));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{6});
    EXPECT_EQ(player.room(), rm_mainMenu);
    EXPECT_TRUE(player.files.written == before);

    // The stocked answers can come through now: 900 coins of the backup and 20 for its reward.
    server->fault = Fault::none;
    settle(player);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 920);
    EXPECT_EQ(player.globals().shop_offerDiscount, 50);
}

// 800 by 390 is the largest size taken, and one pixel more in either direction is refused. The
// advert is there in all four cases; just its picture is missing in three, and skipping has to
// work without it.
TEST(FailingServer, AnAdvertWithABrokenOrOversizedPictureCanBeSkipped) {
    const struct {
        Fault fault;
        /// In place of the usual picture of 800 by 390 pixels.
        std::optional<Size> size;
        bool shown;
    } cases[] = {
        {Fault::none, std::nullopt, true},
        {Fault::brokenPicture, std::nullopt, false},
        {Fault::none, Size{801, 390}, false},
        {Fault::none, Size{800, 391}, false},
    };
    for (const auto& [fault, size, shown] : cases) {
        StandInServer server;
        server->site.interstitialSwitch = "true";
        server->fault = fault;
        if (size) {
            Image picture;
            picture.size = *size;
            picture.pixels.assign(std::size_t{4} * size->width * size->height, 255);
            // A proper PNG of the wrong size, so it is the size and not the decoding that gets it
            // refused.
            server->fixedAnswers["int_img.php"] = SdlCodec{}.encodePng(picture);
        }
        Player player{onlineAt(server)};
        settle(player);
        player.step(seconds(2));
        const auto& advert = *player.game().world.each<uti_bannerInterstitial>().begin();
        EXPECT_EQ(advert.banner_spr != nullptr, shown);
        player.tap("btn_skip");
        EXPECT_EQ(player.room(), rm_mainMenu);
    }
}

}  // namespace
}  // namespace omb
