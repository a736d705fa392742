/*
 * Builds the game-over and level-complete panels and runs the coin count-up. Both panels open
 * through `openPanel` and put their buttons where the room's step looks for presses by tag. The
 * level-complete panel also gathers its widgets in `finishObjList`, so that the vote panel can
 * hide them and bring them back together. The count-up reads and writes the text of two labels and
 * leaves the globals alone.
 */
#include "gameplay/main_game/end_panels.h"

#include "core/locale.h"
#include "core/sound.h"
#include "engine/text.h"
#include "gameplay/level_end.h"
#include "gameplay/level_names.h"
#include "gameplay/main_game/panel_parts.h"
#include "online/adverts.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr RewardButtonLayout rewardLayout{{14, 123}, Depth::rewardButton, Depth::rewardHalo, "99:99"};

void openPanel(Game& game, con_mainGame& con, const Sprite& overlay, Sound sound) {
    ADS_regularBanner_show(game);
    SOUND_stopMusic(game);
    SOUND_playSound(game, sound);
    con.guiObjList.emplace_back(createOverlay(game, overlay));
    con.addBackButton(game, Depth::backButton);
}

void addTitle(Game& game, con_mainGame& con, double top, std::string_view picture) {
    con.addPicture(game, {"gfx", {57, top}, Depth::panelTitle}, LOCALE_getSpriteByName(game, picture));
}

void addBuiltInChoices(Game& game, con_mainGame& con) {
    con.okBtn = addWordButton(game, con, {"btn_ok", {61, 76}, Depth::panelButton}, spr_btn_nextBlue);
    addWordButton(game, con, {"btn_share", {124, 76}, Depth::panelButton}, spr_btn_share);
    addWordButton(game, con, {"btn_retry", {61, 100}, Depth::panelTitle}, spr_btn_retry);
}

void addSharedChoices(Game& game, con_mainGame& con) {
    con.okBtn = addWordButton(game, con, {"btn_ok", {61, 68}, Depth::panelButton}, spr_btn_retry);
    addWordButton(game, con, {"btn_shop", {124, 68}, Depth::panelButton}, spr_btn_shopSmall);
    // The pause menu's own button is moved here instead of a second one being made. `addPauseMenu`
    // must have run, and it makes this button just for levels that are not built in.
    UTIL_instanceMoveGui(game, {61, 93}, *con.pauseVoteBtn);
    con.pauseVoteBtn->visible = true;
}

Amount amountOn(const gui_label& label) {
    // A text that is no number counts as zero, which ends the count-up.
    return parseNumber(label.text).value_or(0);
}

}  // namespace

void CON_mainGame_ALARM_1(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    openPanel(game, con, spr_overlayGameOver, Sound::gameOver);
    addPanelWallet(game, con, {"gfx", "lab_coins2", "gfx_gem", "lab_gems"});
    addTitle(game, con, 23, spr_gameoverLabel);
    con.okBtn = addWordButton(game, con, {"btn_ok", {61, 81}, Depth::panelButton}, spr_btn_retry);
    addWordButton(game, con, {"btn_shop", {124, 81}, Depth::panelButton}, spr_btn_shopSmall);
    // With 5 levels unlocked, level 5 offers the skip and level 6 does not.
    if (isBuiltInLevel(game) && g.lvlSel_currentLvl <= g.game_unlockedLevels) {
        addWordButton(game, con, {"btn_skipLevel", {61, 111}, Depth::panelButton}, spr_btn_pasar);
    }
    con.reward = addRewardButton(game, con, rewardLayout);
    focusAmongAllButtons(game, con.okBtn);
}

void CON_mainGame_ALARM_2(Game& game, con_mainGame& con) {
    const Globals& g = game.globals;
    // Taken before the panel adds anything, so `addedSince` leaves out the counters and the pause
    // menu.
    const std::size_t first = con.guiObjList.size();
    const bool perfect = isPerfect(game);
    openPanel(game, con, spr_overlayComplete, perfect ? Sound::perfect : Sound::wellDone);
    addTitle(game, con, isBuiltInLevel(game) ? 18 : 10, perfect ? spr_perfectLabel : spr_welldoneLabel);
    if (isBuiltInLevel(game)) {
        addBuiltInChoices(game, con);
    } else {
        addSharedChoices(game, con);
    }
    con.addPicture(game, {"gfx", {82, 125}, Depth::panelButton}, &spr_iconCoin);
    // Both amounts are read before `settleLevel` runs below. Read after it, the total could hold
    // the level's coins already, and the count-up would add them again.
    con.lb_c_current =
        createAmount(game, {"lb_coinsCurrent", {95, 133}, Depth::panelButton}, g.game_MC_collectables);
    con.lb_c_total = createAmount(game, {"lb_coinsTotal", {152, 133}, Depth::panelButton},
                                  g.game_MC_collectablesAll, coinColor);
    // Unlike the level's coins, the total is centred on its place.
    con.lb_c_total->t_hAlign = HAlign::centre;

    con.finishObjList = addedSince(con, first);
    // The two amounts are in no other list, and the vote button was made long before `first` was
    // taken, so they are added by hand. Left out, they would stay on the screen under the vote
    // panel.
    con.finishObjList.insert(con.finishObjList.end(), {con.lb_c_current, con.lb_c_total});
    if (con.pauseVoteBtn) con.finishObjList.emplace_back(con.pauseVoteBtn);
    // Comes after the list is complete, so hiding `finishObjList` does not touch the reward
    // button.
    con.reward = addRewardButton(game, con, rewardLayout);

    settleLevel(game);
    focusAmongAllButtons(game, con.okBtn);
}

void countUpCoins(Game& game, con_mainGame& con) {
    const Amount left = con.lb_c_current ? amountOn(*con.lb_c_current) : 0;
    // The room calls this in each step it stays in, so without the panel's label, or at zero, it
    // must do nothing and make no sound.
    if (left <= 0) return;
    // Big steps first, then small ones: 235 goes down by 100 twice, by 10 three times and by 1
    // five times, ten steps in all. At exactly 100 the step is already 10.
    const Amount moved = left > 100 ? 100 : left > 10 ? 10 : 1;
    con.lb_c_current->text = numberText(left - moved);
    con.lb_c_total->text = numberText(amountOn(*con.lb_c_total) + moved);
    SOUND_playSound(game, Sound::coinCount);
}

}  // namespace omb
