/*
 * Takes an exchange offer from idle through running to ready and back, by changing the coins, gems
 * and times in the globals. The state is not stored but worked out from the end time and the
 * `done` flag whenever it is asked for. Buying sets both, the clock alone ends the wait, and
 * collecting sets the flag again.
 */
#include "shop/exchange.h"

#include "core/save_change.h"
#include "core/save_files.h"
#include "core/util.h"
#include "gameplay/bursts.h"
#include "online/analytics.h"
#include "ui/effects.h"
#include "ui/popup.h"

namespace omb {
namespace {

using G = Globals;

constexpr ExchangeOffer offers[exchangeCount] = {
    {&G::exchange_1_price, &G::exchange_1_gems, &G::exchange_1_timeSpan, &G::game_MC_exchange_A_time,
     &G::game_MC_exchange_A_done},
    {&G::exchange_2_price, &G::exchange_2_gems, &G::exchange_2_timeSpan, &G::game_MC_exchange_B_time,
     &G::game_MC_exchange_B_done},
    {&G::exchange_3_price, &G::exchange_3_gems, &G::exchange_3_timeSpan, &G::game_MC_exchange_C_time,
     &G::game_MC_exchange_C_done},
};

constexpr Vec2 starsPosition{12, 32};

}  // namespace

const ExchangeOffer& exchangeOffer(int index) {
    return offers[index];
}

ExchangeState exchangeState(const Game& game, int index) {
    const Globals& g = game.globals;
    // The end itself no longer counts as running: 30 minutes bought at 12:00 are ready at 12:30
    // sharp.
    if (g.*offers[index].endTime > game.now()) return ExchangeState::running;
    return g.*offers[index].done ? ExchangeState::idle : ExchangeState::ready;
}

void buyExchange(Game& game, int index) {
    // The buy button stays for a frame after the payment, long enough to be pressed again.
    if (exchangeState(game, index) != ExchangeState::idle) return;
    Globals& g = game.globals;
    const ExchangeOffer& offer = offers[index];
    // Kept in a variable, because the balance has already changed when the answer is needed again
    // below. A price equal to the balance is enough: 100 of 100 coins leaves 0.
    const bool affordable = g.*offer.price <= g.game_MC_collectablesAll;
    if (affordable) {
        g.game_MC_collectablesAll -= g.*offer.price;
        g.*offer.endTime = game.now().plusMinutes(g.*offer.minutes);
        g.*offer.done = false;
        ANALYTICS_send(game, "ExchangeGemsBUY", index + 1);
    } else {
        openMessage(game, "Text1");
    }
    const SaveChange change{game};
    JSON_ini_write(game);
    if (affordable) JSON_ini_fechaUpdateEnLocal(game);
}

void collectExchange(Game& game, int index) {
    Globals& g = game.globals;
    // The flag tells that gems are owed, not that the wait is over, so the caller has to make sure
    // that the offer is ready. A second call pays nothing but still saves.
    if (!(g.*offers[index].done)) {
        g.*offers[index].done = true;
        g.game_MC_gemsAll += g.*offers[index].gems;
        showOverScreen(game, PS_excahange_stars(game, starsPosition + guiMargins(game)));
        ANALYTICS_send(game, "ExchangeGemsGET", index + 1);
    }
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_ini_fechaUpdateEnLocal(game);
}

}  // namespace omb
