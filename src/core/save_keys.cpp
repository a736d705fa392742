/*
 * Ties the names in a save file to members of `Globals`, with the check that a value must pass on
 * its way back. `SaveLayout::store` and `SaveLayout::restore` walk the same table, so one row
 * serves both directions. The member pointer's type selects the overload of `Store` or `Restore`
 * that handles it. Checks run only on restoring; storing writes the globals as they stand.
 */
#include "core/save_keys.h"

#include <algorithm>
#include <limits>

#include "core/locale.h"

namespace omb {
namespace {

// Bounds the unlocked levels and also fixes the length of the status string, which has one
// character for each level.
constexpr int levelCount = 60;

constexpr Range flag{0, 1};
constexpr Range itemLevel{0, 3};
// The top is the largest `int`, so a count that passes still fits one.
constexpr Range views{0, std::numeric_limits<int>::max()};
constexpr Range amount{0, largestAmount};
// What the game itself can add up must come back, however large.
constexpr Range wallet{0, std::numeric_limits<double>::max()};
constexpr Range dateTime{0, largestAmount};

bool isLanguage(std::string_view text) {
    return std::ranges::find(languages, text) != languages.end();
}

/// The game makes one of some thirteen characters. One far longer was never its own, and would fill the save
/// past what a read takes.
bool isPseudoId(std::string_view text) {
    constexpr std::size_t longestPseudoId = 64;
    return text.size() <= longestPseudoId;
}

// Exactly 60 characters from '0' to '3': a string of 59, or one that holds a '4', is refused
// whole.
bool isStatusString(std::string_view text) {
    return text.size() == levelCount && text.find_first_not_of("0123") == std::string_view::npos;
}

// The names are what the files on disk hold. Changing one makes existing saves lose that value,
// because the old name is no longer looked up. A row for a text leaves its range empty, as only
// numbers are held against it.
constexpr SaveKey mainKeys[] = {
    {"windows_pseudoID", &Globals::windows_pseudoID, {}, isPseudoId},
    {"dayBonus_currentDay", &Globals::game_currentDay, {0, 366}},
    {"dayBonus_daysInRow", &Globals::game_daysInRow, {0, 15}},
    {"dayBonus_claim", &Globals::game_dayBonusClaim, flag},
    {"locale_languaje", &Globals::locale_language, {}, isLanguage},
    {"game_controls", &Globals::game_controlType, flag},
    {"levelShare_isDoable", &Globals::game_levelDoable, flag},
    {"game_isRated", &Globals::game_isRated, flag},
    {"player_shield", &Globals::game_MC_shield, itemLevel},
    {"player_hearts", &Globals::game_MC_lifePointsMax, {1, mostHearts}},
    {"player_amulet", &Globals::game_MC_amulet, itemLevel},
    {"player_collectables", &Globals::game_MC_collectablesAll, wallet},
    {"player_gems", &Globals::game_MC_gemsAll, wallet},
    {"player_levels", &Globals::game_unlockedLevels, {1, levelCount}},
    {"player_rewarded", &Globals::game_MC_rewarded, dateTime},
    {"player_exchange_A_time", &Globals::game_MC_exchange_A_time, dateTime},
    {"player_exchange_A_done", &Globals::game_MC_exchange_A_done, flag},
    {"player_exchange_B_time", &Globals::game_MC_exchange_B_time, dateTime},
    {"player_exchange_B_done", &Globals::game_MC_exchange_B_done, flag},
    {"player_exchange_C_time", &Globals::game_MC_exchange_C_time, dateTime},
    {"player_exchange_C_done", &Globals::game_MC_exchange_C_done, flag},
    {"game_rewardCollected", &Globals::game_rewardCollected, flag},
    {"game_rewardScorePre", &Globals::game_rewardScorePre, wallet},
    {"shop_offerDiscount", &Globals::shop_offerDiscount, {0, 100}},
    {"shop_softPrice_typeA1", &Globals::shop_softPrice_typeA1, amount},
    {"shop_softPrice_typeA2", &Globals::shop_softPrice_typeA2, amount},
    {"shop_softPrice_typeA3", &Globals::shop_softPrice_typeA3, amount},
    {"shop_softPrice_typeB1", &Globals::shop_softPrice_typeB1, amount},
    {"shop_softPrice_typeB2", &Globals::shop_softPrice_typeB2, amount},
    {"shop_softPrice_typeB3", &Globals::shop_softPrice_typeB3, amount},
    {"shop_softPrice_typeC1", &Globals::shop_softPrice_typeC1, amount},
    {"shop_softPrice_typeC2", &Globals::shop_softPrice_typeC2, amount},
    {"shop_softPrice_typeC3", &Globals::shop_softPrice_typeC3, amount},
    {"shop_collectablesAmount_1", &Globals::shop_collectablesAmount_1, amount},
    {"shop_collectablesAmount_2", &Globals::shop_collectablesAmount_2, amount},
    {"shop_collectablesAmount_3", &Globals::shop_collectablesAmount_3, amount},
    {"shop_gemsAmount_1", &Globals::shop_gemsAmount_1, amount},
    {"shop_gemsAmount_2", &Globals::shop_gemsAmount_2, amount},
    {"shop_gemsAmount_3", &Globals::shop_gemsAmount_3, amount},
    {"exchange_1_price", &Globals::exchange_1_price, amount},
    {"exchange_1_gems", &Globals::exchange_1_gems, amount},
    {"exchange_1_timeSpan", &Globals::exchange_1_timeSpan, amount},
    {"exchange_2_price", &Globals::exchange_2_price, amount},
    {"exchange_2_gems", &Globals::exchange_2_gems, amount},
    {"exchange_2_timeSpan", &Globals::exchange_2_timeSpan, amount},
    {"exchange_3_price", &Globals::exchange_3_price, amount},
    {"exchange_3_gems", &Globals::exchange_3_gems, amount},
    {"exchange_3_timeSpan", &Globals::exchange_3_timeSpan, amount},
    {"facebook_shared", &Globals::game_facebookShared, flag},
};

// These values are restored with conversion between text and number, unlike those of the main
// save; the ranges and the text check still hold.
constexpr SaveKey advertKeys[] = {
    {"packs_vAd_1", &Globals::videoAdNum_packs1_now, views},
    {"packs_vAd_2", &Globals::videoAdNum_packs2_now, views},
    {"packs_vAd_3", &Globals::videoAdNum_packs3_now, views},
    {"coins_vAd_1", &Globals::videoAdNum_coins1_now, views},
    {"coins_vAd_2", &Globals::videoAdNum_coins2_now, views},
    {"coins_vAd_3", &Globals::videoAdNum_coins3_now, views},
    {"gems_vAd_1", &Globals::videoAdNum_gems1_now, views},
    {"gems_vAd_2", &Globals::videoAdNum_gems2_now, views},
    {"gems_vAd_3", &Globals::videoAdNum_gems3_now, views},
    {"itemBuyed_shield_1", &Globals::itemBuyed_shield_1, flag},
    {"itemBuyed_shield_2", &Globals::itemBuyed_shield_2, flag},
    {"itemBuyed_shield_3", &Globals::itemBuyed_shield_3, flag},
    {"itemBuyed_amulet_1", &Globals::itemBuyed_amulet_1, flag},
    {"itemBuyed_amulet_2", &Globals::itemBuyed_amulet_2, flag},
    {"itemBuyed_amulet_3", &Globals::itemBuyed_amulet_3, flag},
    {"lvlSel_statusStringList", &Globals::lvlSel_statusStringList, {}, isStatusString},
};

// Turns a global into one of the two kinds a save knows, number or text. The overloads for text
// and `DateTime` are preferred to the generic one, which is left with bool, int and double: true
// is stored as 1.
struct Store {
    const Globals& globals;

    SaveValue operator()(std::string Globals::*text) const { return globals.*text; }
    SaveValue operator()(DateTime Globals::*time) const { return (globals.*time).days; }
    SaveValue operator()(auto Globals::*number) const { return static_cast<double>(globals.*number); }
};

// Puts one saved value into its global. The overloads assign only after the checks pass, so a
// refused value leaves the global untouched and does not stop the other keys.
struct Restore {
    Globals& globals;
    const SaveKey& key;
    const SaveValue& value;
    bool converts = false;

    std::optional<double> numberInRange() const {
        // Without conversion a text such as "5" is no number here, and the key is skipped.
        const auto number =
            converts || std::holds_alternative<double>(value) ? asNumber(value) : std::nullopt;
        // Both comparisons are false for a NaN, so it is refused, and an infinity lies beyond even
        // the widest range.
        return number && *number >= key.range.low && *number <= key.range.high ? number : std::nullopt;
    }
    void operator()(std::string Globals::*text) const {
        const bool isText = converts || std::holds_alternative<std::string>(value);
        // A number that may stand for a text is checked in its text form, the same form that is
        // then assigned.
        if (isText && (!key.isValid || key.isValid(asText(value)))) globals.*text = asText(value);
    }
    void operator()(DateTime Globals::*time) const {
        if (const auto days = numberInRange()) globals.*time = {*days};
    }
    template <class Number>
    void operator()(Number Globals::*field) const {
        const auto number = numberInRange();
        // A fraction is refused for whole-number fields rather than cut: 2.5 does not become 2.
        // Together with the range of a flag this leaves just 0 and 1.
        if (number && (std::is_floating_point_v<Number> || *number == std::floor(*number))) {
            globals.*field = static_cast<Number>(*number);
        }
    }
};

}  // namespace

// The last member is `converts`: the main save takes a value only in its own kind, the advert save
// in either.
const SaveLayout mainSave{&Globals::json_iniFile, mainKeys, false};
const SaveLayout advertSave{&Globals::json_videoAds, advertKeys, true};

SaveMap SaveLayout::store(const Globals& globals) const {
    SaveMap map;
    // Keys are written even when they hold their default, so the map replaces a file whole and
    // needs nothing from the old one.
    for (const SaveKey& key : keys) map.emplace(key.name, std::visit(Store{globals}, key.global));
    return map;
}

void SaveLayout::restore(const SaveMap& map, Globals& globals) const {
    // Walks the table and not the map, so a name that the table lacks is ignored. It is gone from
    // the file after the next write, which stores the table's keys alone.
    for (const SaveKey& key : keys) {
        const auto found = map.find(key.name);
        if (found != map.end()) std::visit(Restore{globals, key, found->second, converts}, key.global);
    }
}

}  // namespace omb
