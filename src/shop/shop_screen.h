#pragma once

#include "shop/stall.h"

namespace omb {

/// The shop: six tabs of three items. It opens on the tab `shop_itemType`, and leads back to where the player
/// came from.
struct con_shop : Stall {
    static const ObjectType type;

    Handle<gui_tabsAdv> tabObj;
    bool popupMessageOn = false;

    void create(Game& game) override;
    void step(Game& game) override;
};

/// Replaces the panels by those of that tab, and selects it. A key that is no tab's builds nothing.
void SHOP_pannels_create(Game& game, con_shop& con, std::string_view tabKey);
/// Ends every panel of `shopPannels`, with its buttons.
void SHOP_pannels_destroy(Game& game);

/// Each appends the three panels of its tab to `shopPannels`.
void SHOP_pannels_create_typeA(Game& game);
void SHOP_pannels_create_typeB(Game& game);
void SHOP_pannels_create_typeC(Game& game);
void SHOP_pannels_create_packs(Game& game);
void SHOP_pannels_create_collectables(Game& game);
void SHOP_pannels_create_gems(Game& game);

/// An item's description in `popup_text` over `popup_bck`, as the shop showed it before there were popups.
void SHOP_showInfo_DEPRECATED(Game& game, con_shop& con, int index, std::string_view tabKey);

}  // namespace omb
