// What the pause menu and the three panels are all made of.
#pragma once

#include "ui/wallet.h"

namespace omb {

namespace Depth {
inline constexpr int hud = -30;
inline constexpr int overlay = -100;
inline constexpr int wallet = -105;
inline constexpr int panelTitle = -110;
inline constexpr int panelButton = -120;
inline constexpr int pauseTitle = -200;
inline constexpr int pauseButton = -220;
inline constexpr int rewardHalo = -230;
inline constexpr int rewardButton = -250;
inline constexpr int voteButton = -300;
}  // namespace Depth

/// The class tags under which a panel shows the player's coins and gems.
struct WalletTags {
    std::string_view coinIcon;
    std::string_view coins;
    std::string_view gemIcon;
    std::string_view gems;
};

/// Dims the level with a picture of one colour. It is in no list.
gui_gfx& createOverlay(Game& game, const Sprite& picture);
/// Returns the label of the coins.
gui_label& addPanelWallet(Game& game, Controller& con, const WalletTags& tags);
gui_button& addWordButton(Game& game, Controller& con, const Placement& placement, std::string_view picture);
/// A number that starts at its position, and is in no list.
gui_label& createAmount(Game& game, const Placement& placement, Amount amount, Color color = colors::white);

/// The widgets of `guiObjList` from that index on.
WidgetList addedSince(const Controller& con, std::size_t first);

}  // namespace omb
