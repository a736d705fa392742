// Ties the player to an account on the level service. Every run links anew.
#pragma once

#include <string>

#include "engine/instance.h"

namespace omb {

/// Identifies the player, sends "play", and has the answer settle the backup and the reward. It outlives
/// every room, and tries again by itself a few times while the network or the service is away.
struct uti_gameCenterController : Instance {
    static const ObjectType type;

    std::string playerid;
    std::string name;
    /// The account's id on the service.
    std::string harlID;
    double rewardScore = 0;
    /// Counts the waits for the network and the failed requests together.
    int failTimes = 0;
    int failTimesMax = 5;
    /// The identification has run, and does not run again until this is cleared.
    bool calledFromMenu = false;
    RequestId userDataSubmitStatus = -1;

    void onCreate(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onIdentity(Game& game, const IdentityEvent& event) override;
    void onWeb(Game& game, const WebEvent& event) override;
};

/// Creates `gameCenterController` unless there is one.
uti_gameCenterController& ensureAccountLink(Game& game);

/// `harlID` and `playerid`. Each is empty until it is known, and while there is no controller.
std::string accountId(const Game& game);
std::string playerId(const Game& game);

/// Starts a new login after that many frames, or without a network the wait for one.
void startLogin(Game& game, int frames);
/// The player has asked for a login: it starts on the next frame, and with a network has all its retries
/// again.
void loginOnRequest(Game& game);

/// Sends "play" for the controller's player.
RequestId HTTP_userDataSubmit(Game& game);

}  // namespace omb
