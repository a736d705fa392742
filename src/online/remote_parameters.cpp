/*
 * Downloads a JSON file of numbers and copies the valid ones into the globals, then saves them.
 * Alarms drive the loader: `offlineWait` looks for a network, `fetch` starts the request, and
 * `parse` applies the answer that onWeb has stored. Failed requests and offline checks lead back
 * to one of these alarms through retry, which draws on a single budget in `failTimes`. Once an
 * answer is applied or the budget is spent, no alarm is set and the loader rests.
 */
#include "online/remote_parameters.h"

#include <limits>

#include "core/game.h"
#include "core/json.h"
#include "core/save_files.h"

namespace omb {
namespace {

enum Alarm { fetch, offlineWait, parse };

constexpr Vec2 outOfSight{-500, -500};
constexpr int offlineDelay = seconds(15);
constexpr int retryDelay = seconds(3);
/// A few dozen numbers, with room for others' keys.
constexpr std::size_t mostFileBytes = 64 << 10;

/// From 0 to `most`.
struct Term {
    // The key must match the file's spelling exactly, since it is looked up as it stands; the
    // member pointer says which global it replaces.
    const char* key = nullptr;
    double Globals::*global = nullptr;
    double most = largestAmount;
};

/// A whole number of video adverts, at least 1.
struct ViewTarget {
    const char* key;
    int Globals::*global;
};

constexpr Term terms[] = {
    {"offerDiscount", &Globals::shop_offerDiscount, 100},
    {"softPrice_typeA1", &Globals::shop_softPrice_typeA1},
    {"softPrice_typeA2", &Globals::shop_softPrice_typeA2},
    {"softPrice_typeA3", &Globals::shop_softPrice_typeA3},
    {"softPrice_typeB1", &Globals::shop_softPrice_typeB1},
    {"softPrice_typeB2", &Globals::shop_softPrice_typeB2},
    {"softPrice_typeB3", &Globals::shop_softPrice_typeB3},
    {"softPrice_typeC1", &Globals::shop_softPrice_typeC1},
    {"softPrice_typeC2", &Globals::shop_softPrice_typeC2},
    {"softPrice_typeC3", &Globals::shop_softPrice_typeC3},
    {"collectablesAmount_1", &Globals::shop_collectablesAmount_1},
    {"collectablesAmount_2", &Globals::shop_collectablesAmount_2},
    {"collectablesAmount_3", &Globals::shop_collectablesAmount_3},
    {"gemsAmount_1", &Globals::shop_gemsAmount_1},
    {"gemsAmount_2", &Globals::shop_gemsAmount_2},
    {"gemsAmount_3", &Globals::shop_gemsAmount_3},
    {"exchange_1_price", &Globals::exchange_1_price},
    {"exchange_2_price", &Globals::exchange_2_price},
    {"exchange_3_price", &Globals::exchange_3_price},
    {"exchange_1_gems", &Globals::exchange_1_gems},
    {"exchange_2_gems", &Globals::exchange_2_gems},
    {"exchange_3_gems", &Globals::exchange_3_gems},
    {"exchange_1_timeSpan", &Globals::exchange_1_timeSpan},
    {"exchange_2_timeSpan", &Globals::exchange_2_timeSpan},
    {"exchange_3_timeSpan", &Globals::exchange_3_timeSpan},
};

constexpr ViewTarget viewTargets[] = {
    {"videoAdNum_packs1", &Globals::videoAdNum_packs1}, {"videoAdNum_packs2", &Globals::videoAdNum_packs2},
    {"videoAdNum_packs3", &Globals::videoAdNum_packs3}, {"videoAdNum_coins1", &Globals::videoAdNum_coins1},
    {"videoAdNum_coins2", &Globals::videoAdNum_coins2}, {"videoAdNum_coins3", &Globals::videoAdNum_coins3},
    {"videoAdNum_gems1", &Globals::videoAdNum_gems1},   {"videoAdNum_gems2", &Globals::videoAdNum_gems2},
    {"videoAdNum_gems3", &Globals::videoAdNum_gems3},
};

void applyParameters(Game& game, std::string_view body) {
    const auto file = parseJson(body);
    // Text that is not a JSON object ends here, before anything is changed or saved.
    if (!file || !file->is_object()) return;

    Globals& g = game.globals;
    for (const auto& [key, global, most] : terms) {
        // Falling back on the present value keeps a bad entry from doing harm: an "offerDiscount"
        // of 30 replaces the old one, while 150 exceeds its limit of 100 and the old one stays.
        g.*global = numberMemberIn(*file, key, 0, most).value_or(g.*global);
    }
    for (const auto& [key, global] : viewTargets) {
        // The lower bound of 1 keeps a target of 0 or less out of the globals.
        g.*global = wholeMemberIn(*file, key, 1, std::numeric_limits<int>::max()).value_or(g.*global);
    }
    JSON_ini_write(game);
}

// With a maximum of 5, the first five calls set an alarm and the sixth does nothing, which ends
// the attempts. The count is never reset here, so waits for the network leave fewer tries for the
// request.
void retry(uti_remoteGameParameters& loader, Alarm alarm, int frames) {
    if (loader.failTimes >= loader.failTimesMax) return;
    ++loader.failTimes;
    loader.setAlarm(alarm, frames);
}

}  // namespace

const ObjectType uti_remoteGameParameters::type =
    defineType<uti_remoteGameParameters>("uti_remoteGameParameters");

void uti_remoteGameParameters::onCreate(Game& game) {
    // The loader must outlive the room it was created in, because waits and requests may span
    // several rooms.
    persistent = true;
    setAlarm(game.platform.web.isConnected() ? fetch : offlineWait, 1);
}

void uti_remoteGameParameters::onAlarm(Game& game, int alarm) {
    Web& web = game.platform.web;
    if (alarm == fetch) {
        http_data = web.get(game.globals.remoteGameParametersUrl, mostFileBytes);
    } else if (alarm == parse) {
        // Taking the text out leaves the member empty, so an answer is applied at most once.
        const std::string body = std::exchange(http_dataReceived, {});
        if (web.isConnected()) return applyParameters(game, body);
        // The network has gone since the answer came, so the text is dropped and the loader starts
        // over from the network check, without counting a failure.
        setAlarm(offlineWait, 1);
    } else if (!web.isConnected()) {
        retry(*this, offlineWait, offlineDelay);
    } else if (failTimes < failTimesMax) {
        setAlarm(fetch, 1);
    }
}

void uti_remoteGameParameters::onWeb(Game& game, const WebEvent& event) {
    // Partial answers are passed over, so the body is only judged once it is complete.
    if (event.id != http_data || event.stillReceiving()) return;

    if (event.failed()) {
        retry(*this, fetch, retryDelay);
    } else if (event.body.empty() || event.body == game.globals.iosNetErrorString) {
        retry(*this, fetch, 1);
    } else if (event.body != "true") {
        http_dataReceived = event.body;
        setAlarm(parse, 1);
    }
}

void startRemoteParameters(Game& game) {
    game.globals.remoteGameParameters = game.world.create<uti_remoteGameParameters>(outOfSight);
}

}  // namespace omb
