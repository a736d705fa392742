/*
 * Holds the shop's items in two fixed tables, one paid for with coins and one with watched videos,
 * and looks them up by tab and place or by effect. Prices, counters and ownership are stored as
 * pointers to members of Globals, so the tables stay constant while the values are read from
 * whichever game is passed in. Texts are found by adding a letter to an item's code.
 */
#include "shop/catalogue.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "core/locale.h"
#include "engine/text.h"

namespace omb {
namespace {

using G = Globals;

// clang-format off
constexpr CoinItem coinItems[] = {
    {{"typeA", 1, "A1", &spr_item_shield1},
     &G::shop_softPrice_typeA1, &G::itemBuyed_shield_1, &G::game_MC_shield},
    {{"typeA", 2, "A2", &spr_item_shield2},
     &G::shop_softPrice_typeA2, &G::itemBuyed_shield_2, &G::game_MC_shield},
    {{"typeA", 3, "A3", &spr_item_shield3},
     &G::shop_softPrice_typeA3, &G::itemBuyed_shield_3, &G::game_MC_shield},
    {{"typeB", 1, "B1", &spr_item_hearts1},
     &G::shop_softPrice_typeB1},
    {{"typeB", 2, "B2", &spr_item_hearts2},
     &G::shop_softPrice_typeB2},
    {{"typeB", 3, "B3", &spr_item_hearts3},
     &G::shop_softPrice_typeB3},
    {{"typeC", 1, "C1", &spr_item_amulet1},
     &G::shop_softPrice_typeC1, &G::itemBuyed_amulet_1, &G::game_MC_amulet},
    {{"typeC", 2, "C2", &spr_item_amulet2},
     &G::shop_softPrice_typeC2, &G::itemBuyed_amulet_2, &G::game_MC_amulet},
    {{"typeC", 3, "C3", &spr_item_amulet3},
     &G::shop_softPrice_typeC3, &G::itemBuyed_amulet_3, &G::game_MC_amulet},
};

// After the common part come the effect, the views so far, the target, the amount and the pack
// level. Packs 2 and 3 spell out a null amount to reach the level.
constexpr VideoItem videoItems[] = {
    {{"packs", 1, "D1", &spr_item_allLevels},
     1, &G::videoAdNum_packs1_now, &G::videoAdNum_packs1},
    {{"packs", 2, "D2", &spr_item_pack1},
     2, &G::videoAdNum_packs2_now, &G::videoAdNum_packs2, nullptr, 1},
    {{"packs", 3, "D3", &spr_item_pack2},
     3, &G::videoAdNum_packs3_now, &G::videoAdNum_packs3, nullptr, 2},
    {{"collectables", 1, "E1", &spr_item_coins1},
     4, &G::videoAdNum_coins1_now, &G::videoAdNum_coins1, &G::shop_collectablesAmount_1},
    {{"collectables", 2, "E2", &spr_item_coins2},
     5, &G::videoAdNum_coins2_now, &G::videoAdNum_coins2, &G::shop_collectablesAmount_2},
    {{"collectables", 3, "E3", &spr_item_coins3},
     6, &G::videoAdNum_coins3_now, &G::videoAdNum_coins3, &G::shop_collectablesAmount_3},
    {{"gems", 1, "F1", &spr_item_gems1},
     7, &G::videoAdNum_gems1_now, &G::videoAdNum_gems1, &G::shop_gemsAmount_1},
    {{"gems", 2, "F2", &spr_item_gems2},
     8, &G::videoAdNum_gems2_now, &G::videoAdNum_gems2, &G::shop_gemsAmount_2},
    {{"gems", 3, "F3", &spr_item_gems3},
     9, &G::videoAdNum_gems3_now, &G::videoAdNum_gems3, &G::shop_gemsAmount_3},
};
// clang-format on

template <class T, std::size_t count>
const T* findIn(const T (&items)[count], std::string_view tabKey, int index) {
    // The pointer returned leads into a constant table, so callers may keep it.
    for (const T& item : items) {
        if (item.tabKey == tabKey && item.index == index) return &item;
    }
    return nullptr;
}

std::string itemText(const Game& game, const Item& item, char suffix) {
    // Code "A1" with suffix 'a' asks for the text "A1a".
    return LOCALE_getStringByCode(game, std::string{item.code} + suffix);
}

}  // namespace

const CoinItem* findCoinItem(std::string_view tabKey, int index) {
    return findIn(coinItems, tabKey, index);
}

const VideoItem* findVideoItem(std::string_view tabKey, int index) {
    return findIn(videoItems, tabKey, index);
}

const VideoItem& videoItemWithEffect(int effect) {
    // The effect must be one from the table, 1 to 9, since the result of the search is
    // dereferenced as it is.
    return *std::ranges::find(videoItems, effect, &VideoItem::effect);
}

std::string itemTitle(const Game& game, const Item& item) {
    return itemText(game, item, 'a');
}

std::string SHOP_getInfo(const Game& game, int index, std::string_view tabKey) {
    // No tab key occurs in both tables, so the order of the two searches does not affect the
    // result.
    if (const CoinItem* item = findCoinItem(tabKey, index)) return itemText(game, *item, 'b');
    const VideoItem* item = findVideoItem(tabKey, index);
    if (!item) return {};
    std::string description = itemText(game, *item, 'b');
    if (!item->amount) return description;
    // Coins and gems share the lead-in "E1x". For "F2" the result is that text, a space, the
    // current gem amount and then "F2b", with no space added before the last.
    return LOCALE_getStringByCode(game, "E1x") + " " + numberText(game.globals.*item->amount) + description;
}

}  // namespace omb
