/*
 * Runs the reward chest screen. A press on a watchable chest marks it as pending, sets a short
 * alarm and starts the video; the prize is paid when the alarm rings, the room is left or the game
 * quits. `videoAd_done` carries the chest from the press to the payment and blocks further
 * openings in between. The wallet does not jump to the new sums but climbs towards them step by
 * step.
 */
#include "shop/chests_screen.h"

#include "core/locale.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "online/adverts.h"
#include "online/analytics.h"
#include "shop/reward_clock.h"
#include "ui/effects.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr int grantAlarm = 0;
constexpr int grantDelay = seconds(0.1);

void grantPendingPrize(Game& game, con_videoGacha& con) {
    // Cleared before anything is paid, so that whichever of the alarm, the room change and the
    // quit comes second finds `noChest` and returns.
    const int chest = std::exchange(con.videoAd_done, con_videoGacha::noChest);
    if (chest == con_videoGacha::noChest) return;
    const SaveChange change{game};
    const Prize prize = GACHA_calculateReward(game, chest);
    GACHA_createLabel(game, panelPositions[chest], prize);
    grant(game, prize);
    SOUND_playSound(game, Sound::reward);
    TIMEREW_setNewRewardTime(game);
    // The chest is reported by its index, from 0.
    ANALYTICS_send(game, "VideoAdPlayed", std::to_string(chest));
    JSON_ini_fechaUpdateEnLocal(game);
    JSON_ini_write(game);
}

void changeState(const Game& game, GachaPanel& panel, ChestState state) {
    panel.state = state;
    GUI_updateGachaPanel(game, panel);
}

void openChest(Game& game, con_videoGacha& con, int chest) {
    con.videoAd_done = chest;
    con.setAlarm(grantAlarm, grantDelay);
    showOverScreen(game, PS_gachaStars(game, con.panelList[chest].chest->centre()));
    // The last chest has no neighbour to unlock. For the others the neighbour changes at once, but
    // tendChest opens nothing until this prize is paid.
    if (chest + 1 < chestCount) changeState(game, con.panelList[chest + 1], ChestState::watchable);
    changeState(game, con.panelList[chest], ChestState::opened);
    SOUND_stopMusic(game);
    ADS_videoBanner_show(game);
}

void tendChest(Game& game, con_videoGacha& con, int chest) {
    const GachaPanel& panel = con.panelList[chest];
    const bool canWatch = canShowVideo(game);
    if (canWatch) {
        panel.buttonWatch->spr = &spr_btn_watch;
        panel.waitIcon->visible = false;
    }
    // The press is taken before the pending test, so one that comes while a prize is pending is
    // dropped.
    if (panel.buttonWatch->takePress() && con.videoAd_done == con_videoGacha::noChest) {
        if (canWatch)
            openChest(game, con, chest);
        else
            openMessage(game, "error6");
        JSON_ini_write(game);
    }
    if (panel.buttonInfo->takePress()) openMessage(game, "Gacha1");
}

// Adds at most 1 a step, so 25 new coins take 25 steps. The `min` lands on the exact sum when less
// than 1 is missing. A sum below the shown one is not followed.
void countUp(Amount& shown, Amount owned) {
    if (shown < owned) shown = std::min(shown + 1, owned);
}

void CON_videoGacha_CREATE(Game& game, con_videoGacha& con) {
    LOCALE_stringList_initialize(game);
    con.openStall(game);
    con.addPicture(game, framePlacement, &spr_chests_frame);
    con.addPicture(game, {"gfx", {82, 83}, framePlacement.depth}, &spr_chests_arrows);
    con.wallet = addWallet(game, con);
    // Starting from the real sums leaves only what is won on this screen to be counted up.
    con.coinsShown = game.globals.game_MC_collectablesAll;
    con.gemsShown = game.globals.game_MC_gemsAll;
    con.addNoteLabel(game);

    // `panelList` is indexed by chest number, so the panels must be added in that order. The
    // states are not loaded from anywhere: a new screen starts with chest 0 watchable and the rest
    // locked.
    for (int chest = 0; chest < chestCount; ++chest) {
        con.panelList.push_back(
            GUI_createGachaPanel(game, panelPositions[chest], chestPicture(chest),
                                 chest == 0 ? ChestState::watchable : ChestState::locked));
    }
    focusAmongAllButtons(game, con.panelList.front().buttonWatch);
}

void CON_videoGacha_STEP(Game& game, con_videoGacha& con) {
    con.tendStall(game, rm_mainMenu);
    countUp(con.coinsShown, game.globals.game_MC_collectablesAll);
    countUp(con.gemsShown, game.globals.game_MC_gemsAll);
    showInWallet(con.wallet, con.coinsShown, con.gemsShown);
    // Comes before the leaving check, so that a chest opened in the very step that leaves the room
    // is still paid.
    for (int chest = 0; chest < chestCount; ++chest) tendChest(game, con, chest);
    // The alarm would end with the room.
    if (game.isLeavingRoom()) grantPendingPrize(game, con);
}

}  // namespace

const ObjectType con_videoGacha::type = defineType<con_videoGacha>("con_videoGacha");

void con_videoGacha::create(Game& game) {
    CON_videoGacha_CREATE(game, *this);
}

void con_videoGacha::step(Game& game) {
    CON_videoGacha_STEP(game, *this);
}

void con_videoGacha::onAlarm(Game& game, int /*alarm*/) {
    grantPendingPrize(game, *this);
}

void con_videoGacha::onQuit(Game& game) {
    grantPendingPrize(game, *this);
}

}  // namespace omb
