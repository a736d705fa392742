/*
 * Puts the hearts, coin counters and pause button over the level, builds the pause menu hidden
 * ahead of time, and switches it on and off. `addCounters` has to run first, because the refresh
 * and the pause code use the hearts and the pause button without testing for them. `setPaused`
 * gives `game_isRunning` and the button's `pauseIsOff` the same value: the first lets the level
 * move, the second tells what the next press means.
 */
#include "gameplay/main_game/hud.h"

#include "core/locale.h"
#include "core/sound.h"
#include "engine/text.h"
#include "gameplay/level_names.h"
#include "gameplay/main_game/panel_parts.h"
#include "ui/indicators.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

// Pairs a tag with a pointer to the member of `Globals` it shows, so another live label needs just
// one more entry. The count-up's two labels must stay out, or the refresh would overwrite their
// running numbers.
constexpr std::pair<std::string_view, Amount Globals::*> liveLabels[] = {
    {"lb_coins", &Globals::game_MC_collectables},      {"lab_pauseCoins", &Globals::game_MC_collectablesAll},
    {"lab_coins2", &Globals::game_MC_collectablesAll}, {"lab_pauseGems", &Globals::game_MC_gemsAll},
    {"lab_gems", &Globals::game_MC_gemsAll},
};

void addHearts(Game& game, con_mainGame& con) {
    const int count = game.globals.game_MC_lifePointsMax;
    // The row ends 3 units from the view's right edge and grows to the left. In a view 240 wide,
    // three hearts of width 10 start at 240 - 3 - 30 = 207.
    const double left = game.screen.views[0].area.width - 3 - spr_heart.width * count;
    auto& hearts = con.add<gui_tokenCounter>(game, {"tok_hearts", {left, 2}, Depth::hud});
    hearts.spr = &spr_heart;
    hearts.tokenNum_max = hearts.tokenNum_now = hearts.tokenNum_prev = count;
    hearts.shadow = false;
    con.tokenHolder = hearts;
}

void setPaused(Game& game, con_mainGame& con, bool paused) {
    game.globals.game_isRunning = con.pauseBtn->pauseIsOff = !paused;
    GUI_showHideGUIElementsByList(con.pauseObjList, paused ? "show" : "hide");
    con.pauseBtn->setPicture(paused ? &spr_btn_resume : &spr_btn_pause);
    // The vote panel is not part of `pauseObjList`, so it is removed separately, or it would still
    // cover the level after a resume.
    GUI_destroyGUIElementsByList(game, con.voteObjList);
    focusAmongAllButtons(game, con.pauseBtn);
    // On a resume the focus that was just set is taken away again, because the gamepad goes back
    // to the knight.
    if (!paused) {
        dropFocus(con);
    } else if (con.guiSelector) {
        con.guiSelector->visible = true;
    }
}

}  // namespace

void addCounters(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    addHearts(game, con);
    con.addPicture(game, {"gfx_coins", {2, 0}, Depth::hud}, &spr_iconCoin).shadow = true;
    con.guiObjList.emplace_back(
        createAmount(game, {"lb_coins", {17, 7}, Depth::hud}, g.game_MC_collectables));
    con.addPicture(game, {"gfx_coinsTotal", {45, 1}, Depth::hud}, &spr_iconCoinTotal).shadow = true;
    con.guiObjList.emplace_back(
        createAmount(game, {"lb_coinsTotal", {62, 7}, Depth::hud}, g.game_MC_collectablesAll, coinColor));
    con.pauseBtn = con.addButton(game, {"btn_pause", {109, 137}, Depth::pauseButton}, &spr_btn_pause);
}

void refreshCounters(Game& game, con_mainGame& con) {
    con.tokenHolder->tokenNum_now = game.globals.game_MC_lifePointsNow;
    for (const auto& [tag, amount] : liveLabels) {
        // The panels' labels exist only once their panel has been built, so a tag that finds
        // nothing is passed over.
        if (par_gui* label = con.find(tag)) label->as<gui_label>()->text = numberText(game.globals.*amount);
    }
}

void addPauseMenu(Game& game, con_mainGame& con) {
    // Marks where the menu begins, so that hiding it below spares the counters and the pause
    // button added before.
    const std::size_t first = con.guiObjList.size();
    con.pauseBackground = createOverlay(game, spr_auxCol_black);
    con.guiObjList.emplace_back(con.pauseBackground);
    con.pauseBack = con.addBackButton(game, Depth::backButton);
    con.pauseLabel = con.addPicture(game, {"gfx", {57, 36}, Depth::pauseTitle},
                                    LOCALE_getSpriteByName(game, spr_pauseLabel));
    if (!isBuiltInLevel(game)) {
        con.pauseVoteBtn =
            addWordButton(game, con, {"btn_voteLevel", {61, 109}, Depth::pauseButton}, spr_btn_voteLevel);
    }
    addWordButton(game, con, {"btn_pauseRetry", {61, 84}, Depth::pauseButton}, spr_btn_retry);
    addWordButton(game, con, {"btn_pauseShop", {124, 84}, Depth::pauseButton}, spr_btn_shopSmall);
    addPanelWallet(game, con, {"gfx_pauseCoin", "lab_pauseCoins", "gfx_pauseGem", "lab_pauseGems"}).t_color =
        coinColor;

    con.pauseObjList = addedSince(con, first);
    GUI_showHideGUIElementsByList(con.pauseObjList, "hide");
}

void updatePause(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    // Taken ahead of the checks, so a press made after a death, after a finish or under a popup is
    // dropped and not kept for later.
    const bool byButton = con.pauseBtn->takePress();
    if (g.game_isLevelFinished || !g.game_MC_isAlive || g.game_popupOn) return;
    const bool byPad = game.input.pressed(PadButton::start) ||
                       (!con.pauseBtn->pauseIsOff && game.input.pressed(PadButton::face2));
    if (byPad) SOUND_playSound(game, Sound::click);
    // `pauseIsOff` is true during play, so handing it over as `paused` flips the state.
    if (byButton || byPad) setPaused(game, con, con.pauseBtn->pauseIsOff);
}

void dropFocus(con_mainGame& con) {
    con.objPadSel = {};
    // The selector is hidden, not destroyed, so the next pause can show it again.
    if (con.guiSelector) con.guiSelector->visible = false;
}

}  // namespace omb
