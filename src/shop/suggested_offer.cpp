/*
 * Picks a coin item by the cause of the last death and by chance, and appends its panel to the
 * caller's list.
 */
#include "shop/suggested_offer.h"

#include "core/game.h"
#include "shop/purchases.h"

namespace omb {
namespace {

constexpr Vec2 offerPosition{122, 73};

const CoinItem* chooseItem(Game& game) {
    const Globals& g = game.globals;
    const bool wasHit = g.game_deadType == "hit";
    // With three levels, wearing level 2 makes this 3, the last, so hearts are offered; level 1
    // makes it 2, offered on a toss of 0.
    const int nextLevel = (wasHit ? g.game_MC_shield : g.game_MC_amulet) + 1;
    // The best shield and the best amulet are never cut in price.
    if (game.random.whole(0, 1) == 0 && nextLevel != itemsPerTab)
        return findCoinItem(wasHit ? "typeA" : "typeC", nextLevel);
    return findCoinItem("typeB", game.random.whole(1, itemsPerTab));
}

}  // namespace

bool GUI_createSuggestedPurchasePannel(Game& game, WidgetList& list) {
    const CoinItem* item = chooseItem(game);
    if (!item) return false;
    // Only the price shown is reduced here; the charge starts from the full price and is
    // discounted while `isOffer` is set.
    gui_shopPannel& panel =
        createCoinPanel(game, offerPosition, *item, discounted(game, game.globals.*item->price));
    panel.itemType = item->tabKey;
    panel.isInfoActive = false;
    list.emplace_back(panel);
    return true;
}

}  // namespace omb
