/*
 * Pays a one-time coin reward for the highest threshold that a score reaches. The last paid score
 * is kept in the globals and compared with the band's threshold, and a payment is saved at once.
 */
#include "online/reward_bands.h"

#include "core/game.h"
#include "core/locale.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "engine/text.h"
#include "ui/popup.h"

namespace omb {
namespace {

struct Band {
    double threshold;
    Amount coins;
};

// Must stay in ascending order, because bandOf keeps the last threshold that the score reaches: 60
// passes 10, 25 and 50, and so earns 75 coins.
constexpr Band bands[] = {{10, 20}, {25, 35}, {50, 75}, {100, 125}, {250, 275}, {500, 600}, {1000, 1250}};

/// Null below the first threshold.
const Band* bandOf(double score) {
    const Band* reached = nullptr;
    for (const Band& band : bands) {
        if (score >= band.threshold) reached = &band;
    }
    return reached;
}

}  // namespace

void SHARED_checkReward(Game& game, double score) {
    Globals& g = game.globals;
    const Band* band = bandOf(score);
    // After a payment at 60, a score of 90 is still in the band from 50 and pays nothing, while
    // 120 reaches 100 and pays 125.
    if (!band || (g.game_rewardCollected && g.game_rewardScorePre >= band->threshold)) return;

    g.game_rewardCollected = true;
    g.game_rewardScorePre = score;
    g.game_MC_collectablesAll += band->coins;
    openMessageWithText(game, LOCALE_getStringByCode(game, "Text15") + "#" + numberText(band->coins) + "#" +
                                  LOCALE_getStringByCode(game, "Text16"));
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_ini_fechaUpdateEnLocal(game);
}

}  // namespace omb
