/*
 * Builds the phone editor's panel once and then works it every frame: canvas first, then gamepad,
 * panel, button actions, and last the two widgets that show changing values. Buttons are tied to
 * functions by name through a table. Sharing runs in stages, from checking the map and saving it
 * to a question whose confirmation asks for the level's name. The virtual methods merely forward
 * to free functions.
 */
#include "editor/touch_editor.h"

#include "editor/canvas.h"
#include "editor/level_files.h"
#include "editor/test_play.h"
#include "engine/text.h"

namespace omb {
namespace {

void offerToShare(Game& game, con_editorPhone& con) {
    const Globals& g = game.globals;
    // Verifying comes first because it opens popups of its own; "edit14" and "edit12" then follow,
    // so "edit12" is the last one opened on this path.
    const bool verified = con.verify(game);
    if (!g.game_levelDoable) openError(game, "edit14");
    if (!verified || !g.game_levelDoable) {
        openError(game, "edit12");
    } else if (!isShareable(game)) {
        openError(game, "edit22");
    } else if (EDITOR_mapSaveSilent(game, g.editor_testLevelName)) {
        openQuestion(game, "edit21", "shareLevel");
    }
}

void startNewMap(Game& game, con_editorPhone& /*con*/) {
    Globals& g = game.globals;
    // The canvas size is kept in pixels: 20 tiles of 16 pixels would give 320.
    g.editorSize_w = g.editor_isPhoneTilesW * g.game_tileW;
    g.editorSize_h = g.editor_isPhoneTilesH * g.game_tileH;
    g.fileNameToLoad.clear();
    forgetTestPlay(game);
    // This only requests the room, which is entered when the current event ends, so the remainder
    // of the step still runs in the editor.
    game.goTo(rm_resizer);
}

void goToGemShop(Game& game, con_editorPhone& con) {
    game.globals.shop_itemType = "gems";
    con.leave(game, rm_shop);
}

// The keys must match the names given to addButton during creation; renaming a button in one place
// alone cuts it off from its function.
constexpr Action<con_editorPhone> actions[] = {
    {"btn_moreGems", goToGemShop},
    {"btn_new", startNewMap},
    {"btn_share", offerToShare},
};

void CON_editorPhone_CREATE(Game& game, con_editorPhone& con) {
    con.openCanvas(game);
    EDITOR_generatePieceListPhone(con);
    if (con.padOn) startPadControl(game, con);

    const Vec2 miniMap{con.mapMapX, con.mapMapY};
    con.addPicture(game, {"gfx_layout", {0, 0}}, &spr_editor_panelPhone);
    con.addPicture(game, {"gfx_gem", {4, 23}}, &spr_iconGem);
    con.addButton(game, {"btn_moreGems", {41, 20}}, &spr_editor_moreGems);
    // The handle is kept because each step rewrites this text.
    con.gemsLabel = con.addLabel(game, {"lab_gems", {27, 29}}, numberText(game.globals.game_MC_gemsAll));
    con.addPieceHolder(game);
    con.addCloseButton(game);
    con.addButton(game, {"btn_new", {21, 1}}, &spr_editor_new);
    gui_button& play = con.addButton(game, {"btn_play", {1, 39}}, &spr_editor_play);
    con.addButton(game, {"btn_share", {41, 1}}, &spr_editor_share);
    con.addButton(game, {"btn_eraser", {1, 141}}, &spr_editor_eraser);
    con.addButton(game, {"btn_search", {31, 141}}, &spr_editor_group);
    con.addArrows(game);
    con.addClassLabel(game);
    con.addPicture(game, {"gfx_mapBack", miniMap}, &spr_editor_miniMap);
    // Starts at the mini map's corner, and each step moves it from there. The step dereferences
    // this handle, so creation has to come first.
    con.mapPointer = con.addPicture(game, {"gfx_mapPointer", miniMap}, &spr_editor_miniMapPointer);
    focusAmongAllButtons(game, play);
}

void CON_editorPhone_STEP(Game& game, con_editorPhone& con) {
    con.workCanvas(game);
    // An open popup stops the pad from working the canvas, while the panel below is still served.
    if (!game.globals.game_popupOn) EDITOR_padControl_update(game, con, con);
    con.workPanel(game, isBackKeyPressed(game));

    runActions(game, con, con.guiObjList, actions);
    EDITOR_updteMapPointerPos(game, con, *con.mapPointer);
    // Refreshed every frame, so a change in the number of gems shows without any notification.
    con.gemsLabel->text = numberText(game.globals.game_MC_gemsAll);
}

}  // namespace

const ObjectType con_editorPhone::type = defineType<con_editorPhone>("con_editorPhone");

void con_editorPhone::create(Game& game) {
    CON_editorPhone_CREATE(game, *this);
}

void con_editorPhone::step(Game& game) {
    CON_editorPhone_STEP(game, *this);
}

bool con_editorPhone::verify(Game& game) const {
    return EDITOR_verifyMapPhone(game);
}

void con_editorPhone::onDialog(Game& game, const DialogEvent& event) {
    CON_editorPhone_DIALOG(game, *this, event);
}

void con_editorPhone::onWeb(Game& game, const WebEvent& event) {
    CON_editorPhone_HTTP(game, *this, event);
}

void EDITOR_shareLevel(Game& game) {
    // Does nothing when the present controller is another kind of editor.
    if (auto* editor = game.globals.CONTROLLER->as<con_editorPhone>()) askLevelName(game, *editor);
}

}  // namespace omb
