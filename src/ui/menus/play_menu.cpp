/*
 * Builds the menu for choosing what to play and, on each step, turns a pressed button into a
 * change of room or a question. CREATE names each button and stepMenu runs the entry of the
 * actions table that has that name, so a button and its entry must be spelled alike.
 */
#include "ui/menus/play_menu.h"

#include "core/locale.h"
#include "core/sound.h"
#include "editor/editor_room.h"
#include "online/account_link.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

void openBuiltInLevels(Game& game, con_playMenu& /*con*/) {
    // The tutorial's play button clears this flag, so later presses go straight to the level
    // selection.
    game.goTo(game.globals.game_veryFirstRun ? rm_tutorial : rm_levelSelection);
}

void openSharedLevels(Game& game, con_playMenu& /*con*/) {
    // Without a player id the room stays as it is and a question opens instead.
    if (playerId(game).empty()) {
        openQuestion(game, "Text13", "gameCenter");
    } else {
        game.goTo(rm_levelSelectionShare);
    }
}

constexpr Action<con_playMenu> actions[] = {
    {"btn_back", leadTo<rm_mainMenu>},
    {"btn_arcade", openBuiltInLevels},
    {"btn_dungeons", openSharedLevels},
    {"btn_editor", [](Game& game, con_playMenu&) { EDITOR_goToEditor(game); }},
};

void CON_playMenu_CREATE(Game& game, con_playMenu& con) {
    con.setUpScreen(game, "playMenu");
    SOUND_stopMusic(game);

    con.addBackButton(game);
    con.addPicture(game, {"gfx", {26, 2}}, &spr_title);
    gui_button& arcade =
        con.addButton(game, {"btn_arcade", {73, 87}}, LOCALE_getSpriteByName(game, spr_btn_arcade));
    con.addButton(game, {"btn_dungeons", {73, 110}}, LOCALE_getSpriteByName(game, spr_btn_menuDungeons));
    con.addButton(game, {"btn_editor", {73, 133}}, LOCALE_getSpriteByName(game, spr_btn_editorBig));
    // Comes last, because the pad list holds just the buttons that exist at this call.
    focusAmongAllButtons(game, arcade);
}

void CON_playMenu_STEP(Game& game, con_playMenu& con) {
    stepMenu(game, con, rm_mainMenu, actions);
}

}  // namespace

const ObjectType con_playMenu::type = defineType<con_playMenu>("con_playMenu");

void con_playMenu::create(Game& game) {
    CON_playMenu_CREATE(game, *this);
}

void con_playMenu::step(Game& game) {
    CON_playMenu_STEP(game, *this);
}

}  // namespace omb
