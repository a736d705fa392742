#pragma once

#include "ui/controller.h"

namespace omb {

/// Logs in to Facebook, gets leave to publish, and posts that a level was finished. When that takes too long
/// it says so, but goes on trying until the player leaves.
struct con_facebook : Controller {
    static const ObjectType type;

    /// The post is made, or the player has refused for good.
    bool finishedSharing = false;
    RequestId permissions_requestID = 0;
    /// The polls and answers that led nowhere, and how many of them bring the time-out message.
    int tryCounter = 0;
    int tryTimeout = 3;
    bool timoutMessage = false;
    /// The seconds after which the message comes in any case, and the frames counted.
    int timoutTime = 15;
    int timoutTimeCurrent = 0;

    Handle<gui_gfx> loadingWheel;
    /// What has taken the wheel's place.
    Handle<gui_label> outcome;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onSocial(Game& game, const SocialEvent& event) override;
};

}  // namespace omb
