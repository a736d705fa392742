/*
 * Shows the gem exchange, one panel to an offer, and turns presses into purchases, collections and
 * explanations. A panel owns the widgets for all three states from the start, and each step shows
 * those that fit the offer's present state. The screen itself keeps only handles; the offers live
 * in the globals, so one that was begun earlier is picked up when the screen opens again.
 */
#include "shop/exchange_screen.h"

#include "core/locale.h"
#include "engine/text.h"
#include "shop/exchange.h"
#include "shop/reward_clock.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr int contentDepth = -15;
constexpr Vec2 gemsOffset{28, 10};
constexpr Vec2 minerOffset{11, 16};
constexpr double minerSpeed = 0.33;

// Gems and price become text once, here, and GUI_updateExchangePanels leaves them alone.
// `buttonTime` starts without a caption, since there is a time to show only while the offer runs.
ExchangePanel GUI_createExchangePanel(Game& game, Vec2 position, Amount gems, Amount price) {
    const Placement miner{"", position + minerOffset, contentDepth};
    const ExchangePanel panel{
        .picture = createWidget<gui_gfx>(game, {"gfx", position}),
        .gemsAmount = createWidget<gui_label>(game, {"", position + gemsOffset, contentDepth}),
        .charIdle = createWidget<gui_gfx>(game, miner),
        .charWorking = createWidget<gui_gfx>(game, miner),
        .buttonBuy = createMainButton(game, position, &spr_btn_buy, numberText(price), {2, -1}),
        .buttonGet = createMainButton(game, position, &spr_btn_collect, LOCALE_getStringByCode(game, "Text4"),
                                      {0, -1}),
        .buttonTime = createMainButton(game, position, &spr_btn_timeLeft, "", {2, -1}),
        .buttonInfo = createInfoButton(game, position),
    };
    panel.picture->spr = &spr_exchange_panel;
    panel.gemsAmount->text = "x " + numberText(gems);
    panel.gemsAmount->t_hAlign = HAlign::left;
    panel.gemsAmount->t_color = gemColor;
    panel.gemsAmount->shadow = false;
    panel.charIdle->spr = &spr_miner_idle;
    panel.charWorking->spr = &spr_miner_working;
    panel.charWorking->animSpeed = minerSpeed;
    return panel;
}

void GUI_updateExchangePanels(const Game& game, const ExchangePanel& panel, int index) {
    // Read once for all the widgets. With a reading for each, the wait could end between two of
    // them and leave two main buttons visible, or none.
    const ExchangeState state = exchangeState(game, index);
    const bool running = state == ExchangeState::running;
    panel.charWorking->visible = panel.buttonTime->visible = running;
    panel.charIdle->visible = !running;
    panel.buttonGet->visible = state == ExchangeState::ready;
    panel.buttonBuy->visible = state == ExchangeState::idle;
    if (running)
        panel.buttonTime->text =
            TIMEREW_getTimeString(game.globals.*exchangeOffer(index).endTime, game.now());
}

void explainOffer(Game& game, int index) {
    // The minutes go between two translated pieces of text, and are read at the press, so the
    // message gives the length that a purchase would have now.
    openMessageWithText(game, LOCALE_getStringByCode(game, "Exchange1") +
                                  numberText(game.globals.*exchangeOffer(index).minutes) +
                                  LOCALE_getStringByCode(game, "Exchange2"));
}

void CON_extract_CREATE(Game& game, con_extract& con) {
    const Globals& g = game.globals;
    LOCALE_stringList_initialize(game);
    con.openStall(game);
    con.addPicture(game, framePlacement, &spr_exchange_frame);
    con.wallet = addWallet(game, con);
    con.addNoteLabel(game);

    // A panel's place in `panelList` is also its offer's number, which CON_extract_STEP relies on.
    for (int index = 0; index < exchangeCount; ++index) {
        const ExchangeOffer& offer = exchangeOffer(index);
        con.panelList.push_back(
            GUI_createExchangePanel(game, panelPositions[index], g.*offer.gems, g.*offer.price));
        // The widgets are created without regard to the state, so the ones that share a spot are
        // sorted out here rather than at the first step.
        GUI_updateExchangePanels(game, con.panelList.back(), index);
    }
    // Even while that offer runs or waits to be collected, and the button is hidden.
    focusAmongAllButtons(game, con.panelList.front().buttonBuy);
}

void CON_extract_STEP(Game& game, con_extract& con) {
    con.tendStall(game, rm_mainMenu);
    // The wallet and each panel are refreshed before that panel's presses are handled, so what a
    // purchase or a collection changes is seen from the next step on.
    updateWallet(game, con.wallet);
    for (int index = 0; index < exchangeCount; ++index) {
        const ExchangePanel& panel = con.panelList[index];
        GUI_updateExchangePanels(game, panel, index);
        if (panel.buttonBuy->takePress()) buyExchange(game, index);
        if (panel.buttonGet->takePress()) collectExchange(game, index);
        if (panel.buttonInfo->takePress()) explainOffer(game, index);
    }
}

}  // namespace

const ObjectType con_extract::type = defineType<con_extract>("con_extract");

void con_extract::create(Game& game) {
    CON_extract_CREATE(game, *this);
}

void con_extract::step(Game& game) {
    CON_extract_STEP(game, *this);
}

}  // namespace omb
