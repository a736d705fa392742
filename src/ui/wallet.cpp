/*
 * Builds the coin and gem counters of a screen through its controller, and writes amounts into
 * them. The handles in the returned Wallet are what later updates work on.
 */
#include "ui/wallet.h"

#include "engine/text.h"

namespace omb {
namespace {

gui_label& addCounter(Game& game, Controller& con, const Placement& placement, Color color) {
    gui_label& counter = con.addLabel(game, placement, "");
    counter.t_color = color;
    counter.t_hAlign = HAlign::left;
    counter.t_vAlign = VAlign::top;
    return counter;
}

}  // namespace

Wallet addWallet(Game& game, Controller& con, const WalletLayout& layout) {
    const Wallet wallet{.coinIcon = con.addPicture(game, layout.coinIcon, &spr_iconCoinTotal),
                        .coins = addCounter(game, con, layout.coins, coinColor),
                        .gemIcon = con.addPicture(game, layout.gemIcon, &spr_iconGem),
                        .gems = addCounter(game, con, layout.gems, gemColor)};
    // The counters are created with no text, so they are filled before the wallet is handed out.
    updateWallet(game, wallet);
    return wallet;
}

void updateWallet(const Game& game, const Wallet& wallet) {
    showInWallet(wallet, game.globals.game_MC_collectablesAll, game.globals.game_MC_gemsAll);
}

// Takes any amounts, so a screen can show others than the globals hold. Both labels must still
// exist, as the handles are dereferenced unchecked.
void showInWallet(const Wallet& wallet, Amount coins, Amount gems) {
    wallet.coins->text = numberText(coins);
    wallet.gems->text = numberText(gems);
}

}  // namespace omb
