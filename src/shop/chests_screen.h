#pragma once

#include "shop/chests.h"
#include "shop/stall.h"

namespace omb {

/// The reward chests, which open from left to right for a video each. A prize comes a tenth of a second after
/// the press, or at once when the player leaves before that.
struct con_videoGacha : Stall {
    static const ObjectType type;
    static constexpr int noChest = -1;

    std::vector<GachaPanel> panelList;
    /// The chest whose prize is pending.
    int videoAd_done = noChest;
    /// What the wallet shows while it counts up.
    Amount coinsShown = 0;
    Amount gemsShown = 0;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onQuit(Game& game) override;
};

}  // namespace omb
