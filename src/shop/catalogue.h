// The shop's eighteen items. Each is known by the key of its tab and its place there, from 1 to 3.
#pragma once

#include <string_view>

#include "core/globals.h"

namespace omb {

struct Game;

inline constexpr int itemsPerTab = 3;

struct Item {
    std::string_view tabKey;
    int index = 0;
    /// With "a" after it, the text key of its title; with "b", that of its description.
    std::string_view code;
    const Sprite* picture = nullptr;
};

struct CoinItem : Item {
    Amount Globals::*price = nullptr;
    /// Both null for hearts, which are bought again and again.
    bool Globals::*owned = nullptr;
    int Globals::*equipped = nullptr;

    bool isOwned(const Globals& g) const { return owned && g.*owned; }
    /// A heart pack is for sale only while a save could hold the hearts that it gives.
    bool isForSale(const Globals& g) const { return owned || g.game_MC_lifePointsMax <= mostHearts - index; }
};

struct VideoItem : Item {
    /// From 1 to 9.
    int effect = 0;
    int Globals::*views = nullptr;
    int Globals::*target = nullptr;
    /// The coins or gems that it gives; null for a pack.
    Amount Globals::*amount = nullptr;
    /// The level of an item pack's shield and amulet, and the number of its hearts.
    int packLevel = 0;
};

/// Null when there is no such item, or when it is paid for the other way.
const CoinItem* findCoinItem(std::string_view tabKey, int index);
const VideoItem* findVideoItem(std::string_view tabKey, int index);
const VideoItem& videoItemWithEffect(int effect);

std::string itemTitle(const Game& game, const Item& item);
/// The description of an item, with the amount that it gives now; empty when there is no such item.
std::string SHOP_getInfo(const Game& game, int index, std::string_view tabKey);

}  // namespace omb
