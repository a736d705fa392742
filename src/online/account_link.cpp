/*
 * Links the player to a service account through a chain of alarms and answers. An alarm waits for
 * the network or starts the identification, which yields a player id at once on desktop systems
 * and through onIdentity elsewhere. Either way "play" is sent, and onWeb matches the answer by
 * request id and stores the account. Waiting and failed requests draw on one budget of retries.
 */
#include "online/account_link.h"

#include <fmt/core.h>

#include "core/json.h"
#include "core/save_files.h"
#include "core/signed_request.h"
#include "core/util.h"
#include "online/progress_backup.h"
#include "online/reward_bands.h"
#include "ui/popup.h"

namespace omb {
namespace {

// The alarm numbers that onAlarm tells apart.
enum Alarm { identification, offlineWait };

constexpr int retryDelay = seconds(5);
constexpr double pseudoIdSpread = 5000;
constexpr std::string_view noPlayer = "-1";

// Clears calledFromMenu, because identify does nothing while it is set. Every new attempt has to
// pass through here.
void armIdentification(uti_gameCenterController& link, int frames) {
    link.calledFromMenu = false;
    link.setAlarm(identification, frames);
}

// Offline, calledFromMenu stays as it is; onAlarm clears it through armIdentification once the
// network is there.
void arm(Game& game, uti_gameCenterController& link, int frames) {
    if (game.platform.web.isConnected()) {
        armIdentification(link, frames);
    } else {
        link.setAlarm(offlineWait, frames);
    }
}

// Uses up one retry, or returns false when none is left. With failTimesMax at 5, three waits for
// the network leave two retries for failed requests.
bool takeRetry(uti_gameCenterController& link) {
    if (link.failTimes >= link.failTimesMax) return false;
    ++link.failTimes;
    return true;
}

void showLoginError(Game& game) {
    openError(game, game.globals.OS_Type == "android" ? "error3" : "error3b");
}

// Makes an id once and keeps it in the globals, so later calls return the same one. It is the time
// stamp plus a random amount, with two decimals: 1000 plus 12.345678 gives "1012.35".
const std::string& desktopPseudoId(Game& game) {
    std::string& id = game.globals.windows_pseudoID;
    if (id.empty()) {
        // Drawn from a copy, so that a recorded run replays alike on every system.
        const double spread = Random{game.random}.real(0, pseudoIdSpread);
        id = fmt::format("{:.2f}", UTIL_getTimeStamp(game.nowUtc()) + spread);
        // Written out at once, as the id has just been made and must not be drawn again.
        JSON_ini_write(game);
    }
    return id;
}

void identify(Game& game, uti_gameCenterController& link) {
    // Sets the flag and tests its old value in one step, so a second alarm cannot identify twice.
    if (std::exchange(link.calledFromMenu, true)) return;

    const std::string& system = game.globals.OS_Type;
    if (system == "steam" || system == "win8") {
        link.playerid = desktopPseudoId(game);
        link.name = (system == "steam" ? "steamUser_" : "windows8User_") + link.playerid;
        link.userDataSubmitStatus = HTTP_userDataSubmit(game);
    } else if (!game.platform.identity.isLoggedIn()) {
        // Nothing is sent yet: the login reports back through onIdentity, which sends "play".
        game.platform.identity.login();
    }
}

/// Empty when the answer has none that can be used.
std::string accountIdIn(const nlohmann::json& answer) {
    // The service may send the id as a number or as text; the number 42 becomes "42".
    if (answer.contains("i") && answer["i"].is_number_integer()) return answer["i"].dump();
    std::string id = textMember(answer, "i").value_or("");
    // An id that is too long is dropped whole, since a shortened one would name another account.
    return id.size() <= longestId ? id : "";
}

void takeAnswer(Game& game, uti_gameCenterController& link, const nlohmann::json& answer) {
    const std::string id = accountIdIn(answer);
    // Without a usable id the rest of the answer is ignored too, and the link keeps its earlier
    // values.
    if (id.empty()) return;

    link.harlID = id;
    link.rewardScore = numberMember(answer, "r").value_or(0);
    JSON_server_receiveData(game, answer);
    if (game.globals.OS_Type != "win8") SHARED_checkReward(game, link.rewardScore);
}

}  // namespace

const ObjectType uti_gameCenterController::type =
    defineType<uti_gameCenterController>("uti_gameCenterController");

void uti_gameCenterController::onCreate(Game& game) {
    persistent = true;
    // Waits a frame, by which time ensureAccountLink has stored the handle that
    // HTTP_userDataSubmit reads.
    arm(game, *this, 1);
}

void uti_gameCenterController::onAlarm(Game& game, int alarm) {
    if (alarm == identification) {
        identify(game, *this);
    } else if (game.platform.web.isConnected()) {
        armIdentification(*this, 1);
    } else if (takeRetry(*this)) {
        // Looks again after the delay. Once the retries are used up no alarm is set, and the
        // waiting ends until a new login is started.
        setAlarm(offlineWait, retryDelay);
    }
}

void uti_gameCenterController::onIdentity(Game& game, const IdentityEvent& event) {
    if (event.playerId != noPlayer) {
        name = event.name;
        playerid = event.playerId;
        userDataSubmitStatus = HTTP_userDataSubmit(game);
        return;
    }
    // No player means that the earlier link is void, so the ids, the name and the reward are all
    // forgotten.
    name = playerid = harlID = "";
    calledFromMenu = false;
    userDataSubmitStatus = 0;
    rewardScore = 0;
    showLoginError(game);
}

void uti_gameCenterController::onWeb(Game& game, const WebEvent& event) {
    // Web events for other requests arrive here as well, and so do partial ones.
    if (event.id != userDataSubmitStatus || event.stillReceiving()) return;

    if (event.failed()) {
        if (takeRetry(*this)) armIdentification(*this, retryDelay);
    } else if (event.body == "KO") {
        // A refusal is shown and not retried, unlike a failed request. A body that is not JSON is
        // passed over silently.
        showLoginError(game);
    } else if (const auto answer = parseJson(event.body)) {
        takeAnswer(game, *this, *answer);
    }
}

uti_gameCenterController& ensureAccountLink(Game& game) {
    Handle<uti_gameCenterController>& link = game.globals.gameCenterController;
    if (!link) link = game.world.create<uti_gameCenterController>();
    return *link;
}

std::string accountId(const Game& game) {
    const auto& link = game.globals.gameCenterController;
    return link ? link->harlID : "";
}

std::string playerId(const Game& game) {
    const auto& link = game.globals.gameCenterController;
    return link ? link->playerid : "";
}

void startLogin(Game& game, int frames) {
    arm(game, ensureAccountLink(game), frames);
}

void loginOnRequest(Game& game) {
    // Offline the count stays, so repeated requests do not lengthen the wait for a network.
    if (game.platform.web.isConnected()) ensureAccountLink(game).failTimes = 0;
    startLogin(game, 1);
}

RequestId HTTP_userDataSubmit(Game& game) {
    // Needs the controller to exist, since the handle is dereferenced unchecked.
    const uti_gameCenterController& link = *game.globals.gameCenterController;
    return JSON_sendData(game, "play", {{"p", link.playerid}, {"n", link.name}, {"d", game.globals.OS_Type}});
}

}  // namespace omb
