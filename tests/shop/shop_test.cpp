/*
 * Checks the shop on a whole running game: a Player starts from a save, buttons are pressed by
 * position or shop functions called directly, and what the player owns, sees or has logged is
 * compared. Where a test asks whether something was kept, it calls restart() first, so that the
 * values come back from the written files and not from the running globals. Prices, view targets
 * and amounts stand here as plain numbers, so changed goods need changed numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/locale.h"
#include "core/save_files.h"
#include "shop/purchases.h"
#include "shop/reward_clock.h"
#include "shop/shopper.h"
#include "shop/suggested_offer.h"
#include "shop/video_payment.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order counts: the value gives the tab's place on the screen in chooseTab, the row in the
// price table and the letter in the purchase log, where shields is 0 and so A.
enum Tab { shields, hearts, amulets, packs, coins, gems };

void chooseTab(Player& player, int tab) {
    player.tap(Vec2{30.0 + 35 * tab, 32});
    player.step();
}

void openShop(Player& player, int tab) {
    player.open(rm_shop);
    chooseTab(player, tab);
}

gui_shopPannel& panel(Player& player, int place) {
    return *player.globals().shopPannels.at(place);
}

gui_progressBar& viewsBar(Player& player, int place) {
    return *panel(player, place).as<gui_shopPannelSpecialVideoAd>()->videoBar;
}

/// Coins, gems, shield, amulet, hearts and unlocked levels.
std::array<double, 6> belongings(Player& player) {
    const Globals& g = player.globals();
    return {g.game_MC_collectablesAll,     g.game_MC_gemsAll,
            1.0 * g.game_MC_shield,        1.0 * g.game_MC_amulet,
            1.0 * g.game_MC_lifePointsMax, 1.0 * g.game_unlockedLevels};
}

// For the first shield the save holds 299 coins: the press opens popup Text1 and takes nothing.
// With the coin added, the same press leaves 0 coins and one shield. Each of the nine items gets a
// game of its own, so no purchase affects the next.
TEST(Shop, EachCoinItemIsRefusedOneCoinShortAndKeptOnceBought) {
    const Amount prices[3][3] = {{300, 650, 775}, {650, 950, 1750}, {750, 1250, 2775}};
    for (const int tab : {shields, hearts, amulets}) {
        for (const int place : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << ", place " << place);
            Player player{Save{.coins = prices[tab][place] - 1}};
            openShop(player, tab);
            player.tap(mainButton(place));
            EXPECT_EQ(player.popup(), "Text1");
            EXPECT_THAT(belongings(player), ElementsAre(prices[tab][place] - 1, 5, 0, 0, 2, 1));
            player.confirm();

            ++player.globals().game_MC_collectablesAll;
            player.tap(mainButton(place));
            // The list must hold exactly one entry, so the refused press may not have logged a
            // purchase. The third amulet, tab 2 and place 2, reads C3.
            EXPECT_THAT(player.takeLog("analytics"),
                        ElementsAre(std::string{"Buy w soft: "} + "ABC"[tab] + "123"[place]));
            EXPECT_TRUE(readChangeStamp(player.game()));
            player.restart();
            const auto gain = [&](int of) { return tab == of ? place + 1 : 0; };
            EXPECT_THAT(belongings(player),
                        ElementsAre(0, 5, gain(shields), gain(amulets), 2 + gain(hearts), 1));
        }
    }
}

TEST(Shop, AnOwnedShieldIsEquippedAgainForFreeAndWritesNothing) {
    Player player{Save{.coins = 5000}};
    openShop(player, shields);
    player.tap(mainButton(0));
    // Presses the body of the second panel, 33 units above its button, which must buy just as
    // well: 5000 - 300 - 650 leaves the 4050 expected below.
    player.tap(panelPositions[1] + Vec2{30, 20});
    player.restart();

    openShop(player, shields);
    // A copy taken once the shop is open, so that writes made on the way in do not count.
    const auto files = player.files.written;
    player.tap(mainButton(0));
    player.step();
    EXPECT_THAT(belongings(player), ElementsAre(4050, 5, 1, 0, 2, 1));
    EXPECT_THAT(captions(player), ElementsAre("In use", "Equip", "775"));
    EXPECT_EQ(player.files.written, files);
}

/// What each buy button shows: its caption, or "locked" for the padlock of what is not for sale.
std::vector<std::string> buyLooks(Player& player) {
    std::vector<std::string> looks;
    for (const Handle<gui_shopPannel>& shown : player.globals().shopPannels) {
        const gui_button& buy = *shown->btn_aquire;
        looks.push_back(buy.spr == &spr_btn_chestLocked && buy.text.empty() ? "locked" : buy.text);
    }
    return looks;
}

// With room for four hearts, the pack of three is bought for 1750 and leaves room for one, so only
// the 650 pack stays on sale. The next press on the locked pack does nothing; the single heart
// then fills the save, and the last press finds everything locked.
TEST(Shop, HeartsAreBoughtAgainUntilASaveCouldHoldNoMore) {
    Player player{Save{.coins = 5000, .hearts = mostHearts - 4}};
    openShop(player, hearts);
    const std::size_t sparkles = player.game().world.each<gui_gfxTimed>().count();
    const std::pair<int, std::vector<std::string>> presses[] = {
        {2, {"650", "locked", "locked"}},
        {2, {"650", "locked", "locked"}},
        {0, {"locked", "locked", "locked"}},
        {0, {"locked", "locked", "locked"}},
    };
    for (const auto& [place, looks] : presses) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        player.tap(mainButton(place));
        player.step();
        EXPECT_EQ(player.popup(), "");
        EXPECT_EQ(buyLooks(player), looks);
    }
    EXPECT_EQ(player.game().world.each<gui_gfxTimed>().count(), sparkles + 2);
    player.restart();
    EXPECT_THAT(belongings(player), ElementsAre(5000 - 1750 - 650, 5, 0, 0, mostHearts, 1));
}

TEST(Shop, AHeartPackIsForSaleAgainOnceASaveCouldHoldItsHearts) {
    Player player{Save{.coins = 5000, .hearts = mostHearts}};
    openShop(player, hearts);
    EXPECT_THAT(buyLooks(player), ElementsAre("locked", "locked", "locked"));
    // As a backup brought back from the level service may do while the shop is open.
    player.globals().game_MC_lifePointsMax = mostHearts - 2;
    player.step();
    // Two free hearts fit the packs of one and two but not the one of three.
    EXPECT_THAT(buyLooks(player), ElementsAre("650", "950", "locked"));
    player.tap(mainButton(1));
    EXPECT_THAT(belongings(player), ElementsAre(5000 - 950, 5, 0, 0, mostHearts, 1));
}

// Each item is watched to one view short of its target, the game is restarted, and a single
// further view must grant it, so the count has to survive the restart. For the first coin item
// that is three views, a restart and the fourth, which brings 1000 coins.
TEST(Shop, EachVideoItemIsGrantedOnTheViewThatReachesItsTarget) {
    struct Case {
        int tab, place, views;
        std::array<double, 6> after;
    };
    // The starting shield of 3 shows how goods combine: coins and gems leave it alone, while the
    // second and third packs set it to 1 and 2 instead of adding.
    const Case cases[] = {
        {packs, 0, 10, {0, 5, 3, 0, 2, 60}},   {packs, 1, 6, {0, 5, 1, 1, 3, 1}},
        {packs, 2, 8, {0, 5, 2, 2, 4, 1}},     {coins, 0, 4, {1000, 5, 3, 0, 2, 1}},
        {coins, 1, 10, {5000, 5, 3, 0, 2, 1}}, {coins, 2, 50, {99000, 5, 3, 0, 2, 1}},
        {gems, 0, 4, {0, 10, 3, 0, 2, 1}},     {gems, 1, 8, {0, 20, 3, 0, 2, 1}},
        {gems, 2, 30, {0, 104, 3, 0, 2, 1}},
    };
    for (const auto& [tab, place, views, after] : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << tab << ", place " << place);
        Player player{Save{.shield = 3}};
        openShop(player, tab);
        for (int view = 1; view < views; ++view) player.tap(mainButton(place));
        player.restart();
        EXPECT_THAT(belongings(player), ElementsAre(0, 5, 3, 0, 2, 1));

        openShop(player, tab);
        player.tap(mainButton(place));
        // The journal outlives the restart and has not been emptied before, so it holds the views
        // of both runs.
        EXPECT_EQ(player.takeLog("video").size(), views);
        EXPECT_TRUE(readChangeStamp(player.game()));
        player.restart();
        EXPECT_EQ(belongings(player), after);
    }
}

// The shop is never opened here, so none of these calls may need a panel. The third amulet takes
// 2775 of the 3000 coins and leaves 225; the other two calls together add 25 coins and 15 gems.
TEST(Shop, ACompletionOrAnEffectWorksWithoutTheScreen) {
    Player player{Save{.coins = 3000}};
    SHOP_purchaseSoft_done_C3(player.game());
    SHOP_purchase_effect_8(player.game());
    TIMEREW_getReward(player.game());
    player.restart();
    EXPECT_THAT(belongings(player), ElementsAre(250, 20, 0, 3, 2, 1));
    EXPECT_TRUE(player.globals().itemBuyed_amulet_3);
}

// The first pack needs 10 views and stands at 9, so three presses show the grant, the return to
// zero and the first view of a new round. The second needs 6 but stands at 7: its press goes back
// to 0 without granting, and the shield stays at 0.
TEST(Shop, ThePressAfterAGrantOrPastALoweredTargetOnlyStartsAgain) {
    Player player{Save{.levels = 3}};
    player.globals().videoAdNum_packs1_now = 9;
    player.globals().videoAdNum_packs2_now = 7;
    openShop(player, packs);
    for (const char* shown : {"10/10", "0/10", "1/10"}) {
        player.tap(mainButton(0));
        EXPECT_EQ(viewsBar(player, 0).text, shown);
    }
    EXPECT_EQ(player.globals().lvlSel_statusStringList, "22" + std::string(58, '1'));

    EXPECT_EQ(viewsBar(player, 1).value, 100);
    player.tap(mainButton(1));
    EXPECT_EQ(viewsBar(player, 1).text, "0/6");
    EXPECT_EQ(player.globals().game_MC_shield, 0);
}

TEST(Shop, NoViewCountsOfflineOrUnderAPopup) {
    Player player;
    player.machine.network.connected = false;
    openShop(player, coins);
    player.tap(mainButton(0));
    EXPECT_EQ(panel(player, 0).btn_aquire->spr, &spr_btn_watchWaiting);

    player.machine.network.connected = true;
    player.tap(infoButton(1));
    EXPECT_THAT(player.popup(), testing::StartsWith("Watch videos to get 5000 coins"));
    player.tap(mainButton(0));
    player.confirm();
    player.step();
    EXPECT_THAT(player.takeLog("video"), IsEmpty());
    player.tap(mainButton(0));
    EXPECT_EQ(viewsBar(player, 0).text, "1/4");
}

TEST(Shop, TheShouldersWalkTheTabsAndLeaveNoWidgetBehind) {
    Player player{onGamepad()};
    player.open(rm_shop);
    const auto widgets = player.game().world.each<par_gui>().count();
    // Five presses lead from the first of the six tabs to the last; the two beyond them show that
    // the walk stops at the end instead of coming round.
    for (int press = 0; press < 7; ++press) player.press(PadButton::shoulderRight);
    EXPECT_EQ(player.globals().shop_itemType, "gems");
    for (int press = 0; press < 7; ++press) player.press(PadButton::shoulderLeft);
    EXPECT_EQ(player.focus(), "300");
    EXPECT_EQ(player.game().world.each<par_gui>().count(), widgets);
}

TEST(Shop, LeadsBackToWhereThePlayerCameFrom) {
    const std::pair<const char*, RoomId> roads[] = {
        {"mainMenu", rm_mainMenu}, {"editor", rm_editorPhone}, {"mainGame", rm_levelSelection}};
    for (const auto& [from, to] : roads) {
        Player player;
        player.open(rm_shop);
        // Set after the shop has opened, so the way back has to be looked up when the button is
        // pressed.
        player.globals().game_prevRoom = from;
        player.tap("btn_back");
        EXPECT_EQ(player.room(), to);
    }
}

TEST(Shop, APanelDrawsItsAmountAndThenItsTitle) {
    Player player;
    openShop(player, coins);
    const Color titleShadow = panel(player, 0).t_shadow;
    // Each panel's glyphs in the order in which they are drawn, a run of each colour counted once.
    std::vector<Color> runs;
    for (const Quad& quad : player.game().canvas.list().gui) {
        // Quads of other colours are passed over without ending a run. Had all three amounts been
        // drawn before the titles, the list would be one yellow and one shadow, not three pairs.
        const bool counts = quad.color == colors::yellow || quad.color == titleShadow;
        if (counts && (runs.empty() || runs.back() != quad.color)) runs.push_back(quad.color);
    }
    EXPECT_THAT(runs, ElementsAre(colors::yellow, titleShadow, colors::yellow, titleShadow, colors::yellow,
                                  titleShadow));
}

TEST(Shop, EveryTitleAndCaptionFitsInEveryLanguage) {
    for (const std::string_view language : languages) {
        Player player{Save{.language = std::string{language}}};
        player.open(rm_mainMenu);
        const auto width = [&](std::string_view text) {
            return textWidth(*player.globals().font_fontDefault, text);
        };
        for (int tab = shields; tab <= gems; ++tab) {
            openShop(player, tab);
            for (const int place : {0, 1, 2})
                EXPECT_LE(width(panel(player, place).text), 56) << language << tab;
        }
        // Some buttons have an icon beside the caption.
        for (const auto& [key, room] :
             {std::pair{"Text4", 54}, {"Text20", 32}, {"Text21", 38}, {"Text22", 54}, {"Text23", 54}}) {
            EXPECT_LE(width(LOCALE_getStringByCode(player.game(), key)), room) << language << key;
        }
    }
}

// Offers cost nine tenths of the shop's price: 300 becomes 270, and the heart packs 585, 855 and
// 1575. After death by lava, the owner of the first amulet sees 1125, nine tenths of the second
// one's 1250.
TEST(SuggestedOffer, OffersTheNextItemOrHeartsAndChargesWhatItShows) {
    const auto offers = [](const Save& save, const char* death) {
        Player player{save};
        player.open(rm_mainMenu);
        Globals& g = player.globals();
        g.game_deadType = death;
        std::set<std::string> prices;
        for (int draw = 0; draw < 60; ++draw) {
            WidgetList list;
            const bool made = GUI_createSuggestedPurchasePannel(player.game(), list);
            prices.insert(made ? list.at(0)->as<gui_shopPannel>()->btn_aquire->text : "none");
        }
        return prices;
    };
    EXPECT_THAT(offers({}, "hit"), ElementsAre("1575", "270", "585", "855"));
    EXPECT_THAT(offers({.shield = 2}, "hit"), ElementsAre("1575", "585", "855"));
    EXPECT_THAT(offers({.shield = 3}, "hit"), ElementsAre("1575", "585", "855", "none"));
    EXPECT_THAT(offers({.amulet = 1}, "lava"), ElementsAre("1125", "1575", "585", "855"));

    // Nine tenths of 775 is 697.5, charged as 698, so this purse is emptied exactly. isOffer is
    // switched on after the shop opens, and the press must still take the lower price.
    Player player{Save{.coins = 698}};
    openShop(player, shields);
    player.globals().isOffer = true;
    player.tap(mainButton(2));
    EXPECT_THAT(belongings(player), ElementsAre(0, 5, 3, 0, 2, 1));
}

}  // namespace
}  // namespace omb
