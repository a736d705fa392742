#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/inspection.h"
#include "online/scripted_services.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::SizeIs;

constexpr const char* file = "gameParameters";

TEST(RemoteParameters, EveryKeyReachesItsGlobalAndAllButTheViewTargetsAreSaved) {
    // Maps the key in the file to the name of the global. Prices, amounts and the discount gain
    // the prefix shop_, while the exchange and videoAd keys keep their names.
    std::map<std::string, std::string> globalOf{{"offerDiscount", "shop_offerDiscount"}};
    for (const int n : {1, 2, 3}) {
        for (const char* start : {"softPrice_typeA", "softPrice_typeB", "softPrice_typeC",
                                  "collectablesAmount_", "gemsAmount_"}) {
            globalOf[fmt::format("{}{}", start, n)] = fmt::format("shop_{}{}", start, n);
        }
        for (const char* pattern : {"exchange_{}_price", "exchange_{}_gems", "exchange_{}_timeSpan",
                                    "videoAdNum_packs{}", "videoAdNum_coins{}", "videoAdNum_gems{}"}) {
            const std::string key = fmt::format(fmt::runtime(pattern), n);
            globalOf[key] = key;
        }
    }
    nlohmann::json parameters;
    // The 34 keys get 61 to 94, all different, so a value in the wrong global shows. They also
    // stay within 100, as a discount of 101 is refused.
    int value = 60;
    for (const auto& [key, global] : globalOf) parameters[key] = ++value;

    StandInServer server;
    server->site.parameters = parameters.dump();
    Player player{onlineAt(server)};
    settle(player);
    for (const auto& [key, global] : globalOf)
        EXPECT_EQ(getGlobal(player.globals(), global), parameters[key]) << key;

    // Offline, the restarted game cannot fetch the file again, so a value that is still there was
    // saved. The videoAd keys must have lost theirs.
    player.machine.network.connected = false;
    player.restart();
    for (const auto& [key, global] : globalOf) {
        EXPECT_EQ(getGlobal(player.globals(), global) == parameters[key], !key.starts_with("videoAd")) << key;
    }
}

// A price may come as text, so "12.5" counts, but "cheap" and -1 leave 650 and 300 in place. The
// advert targets refuse 0, a fraction and 1e30.
TEST(RemoteParameters, ABadValueKeepsItsGlobalAndTheOthersApply) {
    ScriptedWeb web;
    Player player{web.launch()};
    web.answer(file, R"({"softPrice_typeA1":-1, "softPrice_typeA2":"cheap", "softPrice_typeA3":"12.5",
        "offerDiscount":101, "videoAdNum_coins1":0, "videoAdNum_coins2":2.5, "videoAdNum_coins3":1e30})");
    player.step(2);
    const Globals& g = player.globals();
    EXPECT_EQ(std::tuple(g.shop_softPrice_typeA1, g.shop_softPrice_typeA2, g.shop_softPrice_typeA3),
              std::tuple(300, 650, 12.5));
    EXPECT_EQ(std::tuple(g.shop_offerDiscount, g.videoAdNum_coins1, g.videoAdNum_coins2, g.videoAdNum_coins3),
              std::tuple(10, 4, 10, 50));
}

TEST(RemoteParameters, FailedAndEmptyAnswersAreRetriedFiveTimesInAll) {
    ScriptedWeb web;
    web.connected = false;
    Player player{web.launch()};
    web.connected = true;
    // After a start without a network the game waits: nothing has been sent after 15 seconds, and
    // one frame later the request is out.
    player.step(seconds(15));
    EXPECT_THAT(web.sent(file), SizeIs(0));
    player.step();

    web.fail(file);
    // A failed request is repeated sooner, after three seconds and one more frame.
    player.step(seconds(3));
    EXPECT_THAT(web.sent(file), SizeIs(1));
    player.step();
    // None of these bodies counts as a file, not even the text about a connection failure. There
    // are more of them than requests left, so a sixth request would show.
    for (const char* body : {"", "A connection failure occurred", "", "", ""}) {
        web.answer(file, body);
        player.step(2);
    }
    EXPECT_THAT(web.sent(file), SizeIs(5));
}

TEST(RemoteParameters, AFileIsFetchedAgainWhenTheNetworkWentAsItCame) {
    ScriptedWeb web;
    Player player{web.launch()};
    // The answer is already posted when the network goes, and it is dropped: the discount stays at
    // 10 until a second request, still open here, is answered.
    web.answer(file, R"({"offerDiscount":50})");
    web.connected = false;
    player.step(5);
    web.connected = true;
    player.step(seconds(15));
    EXPECT_EQ(player.globals().shop_offerDiscount, 10);
    EXPECT_THAT(web.sent(file), SizeIs(2));
}

}  // namespace
}  // namespace omb
