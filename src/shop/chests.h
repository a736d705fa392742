// The three reward chests: what they hold, and how one is shown.
#pragma once

#include "shop/goods.h"
#include "ui/button.h"

namespace omb {

inline constexpr int chestCount = 3;

enum class ChestState { opened, watchable, locked };

/// The three main buttons share one spot, and one of them is visible.
struct GachaPanel {
    Handle<gui_gfx> chest;
    ChestState state = ChestState::locked;
    Handle<gui_button> buttonWatch;
    Handle<gui_gfx> waitIcon;
    Handle<gui_button> buttonDone;
    Handle<gui_button> buttonBlocked;
    Handle<gui_button> buttonInfo;
};

struct PrizeBadge {
    Handle<gui_gfx> picture;
    Handle<gui_label> label;
};

/// Chests count from 0, left to right.
const Sprite* chestPicture(int chest);
/// Draws coins or gems by that chest's odds.
Prize GACHA_calculateReward(Game& game, int chest);

GachaPanel GUI_createGachaPanel(Game& game, Vec2 designPosition, const Sprite* picture, ChestState state);
/// Shows the panel's state, or a locked chest while no video can be shown.
void GUI_updateGachaPanel(const Game& game, const GachaPanel& panel);
/// The bubble over the chest at that position.
PrizeBadge GACHA_createLabel(Game& game, Vec2 designPosition, Prize prize);

}  // namespace omb
