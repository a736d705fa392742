// Buying shields, hearts and amulets for coins, and equipping what was bought.
#pragma once

#include "shop/panels.h"

namespace omb {

/// The buy press of a coin panel. It equips an item that is owned, and writes no file for that; it buys any
/// other, and has saved everything by the time it returns. A heart pack that is not for sale, since a save
/// could hold no more hearts, is refused without a word and takes nothing.
void SHOP_itemBuy(Game& game, gui_shopPannel& panel, std::string_view tabKey);

/// A price less `shop_offerDiscount`, to the nearest coin.
Amount discounted(const Game& game, Amount price);
/// Whether the coins cover the price, discounted while `isOffer` is set; a popup says so when they do not. It
/// takes no coins.
bool SHOP_purchaseItemSoft(Game& game, Amount price);

/// Each completes one purchase that has passed that check: it takes the coins, hands the item over and writes
/// the change stamp.
void SHOP_purchaseSoft_done_A1(Game& game);
void SHOP_purchaseSoft_done_A2(Game& game);
void SHOP_purchaseSoft_done_A3(Game& game);
void SHOP_purchaseSoft_done_B1(Game& game);
void SHOP_purchaseSoft_done_B2(Game& game);
void SHOP_purchaseSoft_done_B3(Game& game);
void SHOP_purchaseSoft_done_C1(Game& game);
void SHOP_purchaseSoft_done_C2(Game& game);
void SHOP_purchaseSoft_done_C3(Game& game);

/// Sparkles over the panel for so many seconds, with stars and the reward sound.
void GUI_shopPannelHilight_create(Game& game, const gui_shopPannel& panel, double duration);

}  // namespace omb
