/*
 * Shows the vote panel, takes one answer and sends it. `askForVote` clears away whatever menu was
 * showing and sets an alarm, whose handler builds the panel into `voteObjList`. From then on
 * `updateVotePanel` looks for presses in that list and swaps the question for the thanks once
 * `voted` is set. The flag outlives the panel, so opening it again does not ask again.
 */
#include "gameplay/main_game/vote_panel.h"

#include "core/debug_log.h"
#include "core/locale.h"
#include "core/shared_records.h"
#include "core/signed_request.h"
#include "gameplay/main_game/panel_parts.h"
#include "online/account_link.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

// Files the widget in `voteObjList` and not in `guiObjList`, so the whole panel can be destroyed
// in one call.
template <class T>
T& addToPanel(Game& game, con_mainGame& con, const Placement& placement) {
    T& widget = createWidget<T>(game, placement);
    con.voteObjList.emplace_back(widget);
    return widget;
}

gui_button& addButton(Game& game, con_mainGame& con, const Placement& placement, const Sprite* picture) {
    auto& button = addToPanel<gui_button>(game, con, placement);
    button.setPicture(picture);
    return button;
}

gui_label& addText(Game& game, con_mainGame& con, std::string_view tag, Vec2 position, std::string_view key) {
    auto& label = addToPanel<gui_label>(game, con, {tag, position, Depth::panelButton});
    label.text = LOCALE_getStringByCode(game, key);
    return label;
}

/// The question, or once it is answered the thanks.
void showAnswerState(con_mainGame& con) {
    // Checked in each update and not just at the answer, so a panel built again after a vote turns
    // to the thanks as well.
    if (!con.voted) return;
    con.voteYesBtn->visible = con.voteNoBtn->visible = false;
    con.voteThanks->visible = true;
}

void answer(Game& game, con_mainGame& con, std::string_view vote) {
    // Sets the flag and tests its old value in one go, so a second press during this visit sends
    // nothing.
    if (std::exchange(con.voted, true)) return;
    GAME_levelVote(game, con, vote);
    // The answer buttons are about to disappear, so the focus moves to one that stays.
    GUI_padGUI_set(game, con.pauseBtn);
}

// The level-complete widgets were only hidden, so they come back without being built again. The
// count-up goes on behind the vote and may be done by now.
void closePanel(Game& game, con_mainGame& con) {
    GUI_destroyGUIElementsByList(game, con.voteObjList);
    GUI_showHideGUIElementsByList(con.finishObjList, "show");
    focusAmongAllButtons(game, con.okBtn);
}

constexpr Action<con_mainGame> actions[] = {
    {"btn_voteYes", [](Game& game, con_mainGame& con) { answer(game, con, "yes"); }},
    {"btn_voteNo", [](Game& game, con_mainGame& con) { answer(game, con, "no"); }},
    {"btn_pauseVoteBack", closePanel},
};

}  // namespace

void askForVote(Game& game, con_mainGame& con) {
    // The pause may have ended in this very frame.
    if (!con.pauseVoteBtn->visible) return;
    GUI_showHideGUIElementsByList(con.pauseObjList, "hide");
    // This list is empty until the level-complete panel fills it, so hiding both lists suits
    // either way in.
    GUI_showHideGUIElementsByList(con.finishObjList, "hide");
    con.setAlarm(LevelRun::voteAlarm, 1);
    GUI_padGUI_set(game, con.pauseBtn);
}

void CON_mainGame_ALARM_3(Game& game, con_mainGame& con) {
    con.voteObjList.emplace_back(createOverlay(game, spr_overlayVote));
    addToPanel<gui_gfx>(game, con, {"gfx", {53, 60}, Depth::panelTitle}).spr =
        LOCALE_getSpriteByName(game, spr_voteBackground);
    con.voteYesBtn = addButton(game, con, {"btn_voteYes", {61, 80}, Depth::voteButton},
                               LOCALE_getSpriteByName(game, spr_btn_voteYes));
    con.voteNoBtn = addButton(game, con, {"btn_voteNo", {124, 80}, Depth::voteButton},
                              LOCALE_getSpriteByName(game, spr_btn_voteNo));
    addText(game, con, "lb_label", {121, 51}, "Text2");
    con.voteThanks = addText(game, con, "lb_voteThanks", {119, 93}, "Text3");
    con.voteThanks->visible = false;
    // After a finish `updatePause` ignores the pause button, so the panel needs its own way back.
    // During a pause, resuming removes it.
    if (game.globals.game_isLevelFinished) {
        con.voteBackBtn =
            addButton(game, con, {"btn_pauseVoteBack", {217, 3}, Depth::backButton}, &spr_btn_back);
    }
    focusAmongAllButtons(game, con.objPadSel);
}

void updateVotePanel(Game& game, con_mainGame& con) {
    runActions(game, con, con.voteObjList, actions);
    // There is no label of thanks until the alarm has built the panel, and `showAnswerState` uses
    // its buttons without testing them.
    if (con.voteThanks) showAnswerState(con);
}

void GAME_levelVote(Game& game, con_mainGame& con, std::string_view vote) {
    // In a test play the panel still gives its thanks; just the record and the request are left
    // out.
    if (game.globals.testMode) return;
    const std::string& id = game.globals.sharedLevel_levelHarlID;
    // `con.voted` covers this visit alone, so the stored record is asked about earlier ones.
    if (JSON_maps_getVoted(game, id) == "1") {
        debugLog(game, "LEVEL VOTE: already voted");
        return;
    }
    // Score and vote are stored together, so the present score is handed back to keep it.
    JSON_maps_add(game, id, JSON_maps_getScore(game, id), "1");
    con.voted_http =
        JSON_sendData(game, "vote", {{"p", accountId(game)}, {"m", id}, {"v", std::string{vote}}});
}

}  // namespace omb
