// The player's coins and gems, along the top of a screen.
#pragma once

#include "ui/controller.h"

namespace omb {

struct Wallet {
    Handle<gui_gfx> coinIcon;
    Handle<gui_label> coins;
    Handle<gui_gfx> gemIcon;
    Handle<gui_label> gems;
};

/// As it stands in the shop. A level's panels give tags and depths of their own.
struct WalletLayout {
    Placement coinIcon{"gfx", {2, 1}, -5};
    Placement coins{"lab_coins", {18, 2}, -5};
    Placement gemIcon{"gfx_gem", {60, 1}, -105};
    Placement gems{"lab_gems", {71, 2}, -105};
};

inline constexpr Color coinColor = rgb(255, 160, 64);
inline constexpr Color gemColor = rgb(30, 255, 255);

Wallet addWallet(Game& game, Controller& con, const WalletLayout& layout = {});
/// Shows what the player owns now.
void updateWallet(const Game& game, const Wallet& wallet);
void showInWallet(const Wallet& wallet, Amount coins, Amount gems);

}  // namespace omb
