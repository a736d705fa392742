// Paying for packs, coins and gems by watching videos.
#pragma once

#include "shop/panels.h"

namespace omb {

/// Counts a view, grants the item when that reaches its target, saves, and only then starts the video. The
/// press after a grant counts nothing: it sets the count back to 0.
void SHOP_payWithVideoAd(Game& game, gui_shopPannelSpecialVideoAd& panel, std::string_view tabKey);

/// Opens every level. It alone of the nine writes a file, the advert save.
void SHOP_purchase_effect_1(Game& game);
/// The item packs. They equip their shield and amulet whatever was equipped, and do not make them owned.
void SHOP_purchase_effect_2(Game& game);
void SHOP_purchase_effect_3(Game& game);
/// The three amounts of coins.
void SHOP_purchase_effect_4(Game& game);
void SHOP_purchase_effect_5(Game& game);
void SHOP_purchase_effect_6(Game& game);
/// The three amounts of gems.
void SHOP_purchase_effect_7(Game& game);
void SHOP_purchase_effect_8(Game& game);
void SHOP_purchase_effect_9(Game& game);

}  // namespace omb
