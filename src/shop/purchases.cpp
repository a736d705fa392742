/*
 * Turns a press on a coin panel into an equip or a purchase. A purchase has two halves: a check
 * that compares price and coins, then complete(), which takes the coins and hands the item over
 * without checking again, so the check has to come first. Both halves get the price from
 * priceToPay, so `isOffer` must not change between them.
 */
#include "shop/purchases.h"

#include "core/game.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "online/analytics.h"
#include "shop/goods.h"
#include "ui/effects.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr double flourishSeconds = 1;
constexpr int sparkleDepth = -300;
constexpr double sparkleSpeed = 0.5;

Amount priceToPay(const Game& game, Amount price) {
    return game.globals.isOffer ? discounted(game, price) : price;
}

// The key and index must name a coin item, because the lookup is dereferenced without a test.
void complete(Game& game, std::string_view tabKey, int index) {
    Globals& g = game.globals;
    const CoinItem& item = *findCoinItem(tabKey, index);
    g.game_MC_collectablesAll -= priceToPay(game, g.*item.price);
    // An item with an owned flag is also equipped at once; one without a flag adds hearts by its
    // index.
    if (item.owned) {
        g.*item.owned = true;
        g.*item.equipped = index;
    } else {
        addHearts(game, index);
    }
    ANALYTICS_send(game, "BuySoft", item.code);
    JSON_ini_fechaUpdateEnLocal(game);
}

}  // namespace

void SHOP_itemBuy(Game& game, gui_shopPannel& panel, std::string_view tabKey) {
    Globals& g = game.globals;
    const CoinItem* item = findCoinItem(tabKey, panel.pannelIndex);
    if (!item) return;
    // Ownership is tested first, so pressing an owned item costs nothing. The sale test precedes
    // the coin check, which would otherwise open its popup.
    if (item->isOwned(g)) {
        g.*item->equipped = item->index;
    } else if (item->isForSale(g) && SHOP_purchaseItemSoft(game, g.*item->price)) {
        const SaveChange change{game};
        GUI_shopPannelHilight_create(game, panel, flourishSeconds);
        complete(game, tabKey, item->index);
        // Written after complete(), when the coins are already taken and the item handed over.
        JSON_ini_write(game);
        JSON_vAd_write(game);
    }
}

Amount discounted(const Game& game, Amount price) {
    // A price of 99 at a discount of 25 gives 99 * 75 / 100 = 74.25, hence 74.
    return std::round(price * (100 - game.globals.shop_offerDiscount) / 100);
}

bool SHOP_purchaseItemSoft(Game& game, Amount price) {
    // A price equal to the balance passes and leaves 0 coins.
    if (priceToPay(game, price) <= game.globals.game_MC_collectablesAll) return true;
    openMessage(game, "Text1");
    return false;
}

// clang-format off
void SHOP_purchaseSoft_done_A1(Game& game) { complete(game, "typeA", 1); }
void SHOP_purchaseSoft_done_A2(Game& game) { complete(game, "typeA", 2); }
void SHOP_purchaseSoft_done_A3(Game& game) { complete(game, "typeA", 3); }
void SHOP_purchaseSoft_done_B1(Game& game) { complete(game, "typeB", 1); }
void SHOP_purchaseSoft_done_B2(Game& game) { complete(game, "typeB", 2); }
void SHOP_purchaseSoft_done_B3(Game& game) { complete(game, "typeB", 3); }
void SHOP_purchaseSoft_done_C1(Game& game) { complete(game, "typeC", 1); }
void SHOP_purchaseSoft_done_C2(Game& game) { complete(game, "typeC", 2); }
void SHOP_purchaseSoft_done_C3(Game& game) { complete(game, "typeC", 3); }
// clang-format on

void GUI_shopPannelHilight_create(Game& game, const gui_shopPannel& panel, double duration) {
    auto& sparkle = game.world.create<gui_gfxTimed>(panel.position());
    sparkle.spr = &spr_shop_sparkle;
    sparkle.depth = sparkleDepth;
    sparkle.time = duration;
    sparkle.setFrameSpeed(sparkleSpeed);
    showOverScreen(game, PS_gachaStars(game, sparkle.centre()));
    SOUND_playSound(game, Sound::reward);
}

}  // namespace omb
