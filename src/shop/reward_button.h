// The chest button of the main menu and of a level's panels, with its countdown and its halo.
#pragma once

#include "ui/controller.h"
#include "ui/effects.h"

namespace omb {

/// All empty on "win8", which has no reward chests.
struct RewardButton {
    Handle<gui_button> reward_button;
    Handle<gui_label> reward_text;
    Handle<gui_fxHaloPulse> reward_halo;
};

struct RewardButtonLayout {
    Vec2 position;
    int depth = Depth::widget;
    int haloDepth = Depth::widget + 1;
    /// Shown until the first update.
    std::string_view firstText;
};

RewardButton addRewardButton(Game& game, Controller& con, const RewardButtonLayout& layout);

/// Shows the time left, and returns whether to go to the chests now. A press made too early waits until they
/// are due.
bool updateRewardButton(Game& game, const RewardButton& group);

}  // namespace omb
