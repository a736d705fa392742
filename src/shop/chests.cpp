/*
 * Draws the prizes of the reward chests from a constant table and builds the widgets that show a
 * chest and its prize. A chest's number selects its row for both picture and odds, so the rows
 * must stay in the order of the chests. A panel is created once and then moves between states by
 * switching the visibility of widgets that already exist. The states themselves are decided by the
 * screen that owns the panels, and nothing here pays a prize out.
 */
#include "shop/chests.h"

#include "core/locale.h"
#include "engine/text.h"
#include "online/adverts.h"
#include "shop/stall.h"

namespace omb {
namespace {

/// Whatever is listed several times is that many times as likely.
struct Chest {
    const Sprite* picture = nullptr;
    // An initializer_list only points at its elements. The braces in the table below give those
    // elements the lifetime of the table; assigning a braced list to a field later would leave it
    // dangling.
    std::initializer_list<Prize::Kind> kinds;
    std::initializer_list<Amount> coins;
    std::initializer_list<Amount> gems;
};

using enum Prize::Kind;

const Chest chests[chestCount] = {
    {&spr_chestWood, {coin, coin, coin, gem}, {25, 25, 25, 25, 35}, {1}},
    {&spr_chestSteel, {coin, coin, gem}, {50, 50, 50, 50, 75}, {1, 1, 1, 2}},
    {&spr_chestGold, {coin, gem}, {95, 95, 95, 95, 150}, {2, 2, 2, 3}},
};

constexpr int waitIconDepth = -15;
constexpr int badgeDepth = -225;
constexpr int badgeTextDepth = -230;
constexpr Vec2 badgeOffset{7, -33};
constexpr Vec2 coinsTextOffset{26, -18};
constexpr Vec2 gemsTextOffset{28, -18};
constexpr Color badgeTextShadow = rgb(205, 217, 211);

gui_button& createWatchButton(Game& game, Vec2 panel, const Sprite* picture) {
    gui_button& button =
        createMainButton(game, panel, picture, LOCALE_getStringByCode(game, "Text20"), {-14, -1});
    button.t_halign = HAlign::left;
    return button;
}

void showButtonFor(const GachaPanel& panel, ChestState state) {
    panel.buttonDone->visible = state == ChestState::opened;
    panel.buttonWatch->visible = state == ChestState::watchable;
    panel.buttonBlocked->visible = state == ChestState::locked;
}

}  // namespace

const Sprite* chestPicture(int chest) {
    return chests[chest].picture;
}

Prize GACHA_calculateReward(Game& game, int chest) {
    // Two draws in a row: first the kind, then an amount from that kind's list. Chest 0 gives a
    // gem 1 time in 4, and 35 coins in 3/4 x 1/5 = 15% of the draws.
    const Prize::Kind kind = game.random.pick(chests[chest].kinds);
    return {kind, game.random.pick(kind == gem ? chests[chest].gems : chests[chest].coins)};
}

GachaPanel GUI_createGachaPanel(Game& game, Vec2 designPosition, const Sprite* picture, ChestState state) {
    const GachaPanel panel{
        .chest = createWidget<gui_gfx>(game, {"gfx", designPosition}),
        .state = state,
        .buttonWatch = createWatchButton(game, designPosition, &spr_btn_chestWaiting),
        .waitIcon = createWidget<gui_gfx>(game, {"", designPosition + waitIconOffset, waitIconDepth}),
        .buttonDone = createMainButton(game, designPosition, &spr_btn_chestOpened,
                                       LOCALE_getStringByCode(game, "Text21"), {2, -1}),
        .buttonBlocked = createWatchButton(game, designPosition, &spr_btn_chestLocked),
        .buttonInfo = createInfoButton(game, designPosition),
    };
    panel.chest->spr = picture;
    panel.waitIcon->spr = &spr_loading;
    panel.waitIcon->animSpeed = 1;
    // Set at creation and left alone by showButtonFor, so a chest that becomes watchable later
    // does not get the icon.
    panel.waitIcon->visible = state == ChestState::watchable;
    showButtonFor(panel, state);
    return panel;
}

void GUI_updateGachaPanel(const Game& game, const GachaPanel& panel) {
    // The stored state is kept, so a later call shows it again once a video is at hand. Until then
    // even an opened chest goes back to frame 0.
    const ChestState shown = canShowVideo(game) ? panel.state : ChestState::locked;
    showButtonFor(panel, shown);
    panel.chest->subImage = shown == ChestState::opened ? 1 : 0;
}

PrizeBadge GACHA_createLabel(Game& game, Vec2 designPosition, Prize prize) {
    const bool isGem = prize.kind == gem;
    auto& picture = createWidget<gui_gfx>(game, {"labelBck", designPosition + badgeOffset, badgeDepth});
    picture.spr = isGem ? &spr_badgeGem : &spr_badgeCoin;

    auto& label = createWidget<gui_label>(
        game, {"labelText", designPosition + (isGem ? gemsTextOffset : coinsTextOffset), badgeTextDepth});
    label.text = "x" + numberText(prize.amount);
    label.t_color = colors::black;
    label.t_hAlign = HAlign::left;
    label.shadowColor = badgeTextShadow;
    return {picture, label};
}

}  // namespace omb
