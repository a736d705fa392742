/*
 * Builds the main menu and runs its buttons, its question about quitting, the developer keys and
 * the reward button. Creation places the widgets and sets the title gliding; each step moves the
 * title, runs the action of a pressed button and asks whether the reward button leads on to
 * another room. Coins, gems and the rated flag live in the globals, and code that changes them
 * here also writes them out.
 */
#include "ui/menus/main_menu.h"

#include "core/locale.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr Amount ratingGems = 2;
constexpr Amount developerCoins = 1000;

// Each tag has to equal the one given to `addButton` below, or a press of that button runs
// nothing.
constexpr Action<con_mainMenu> actions[] = {
    {"btn_rate", [](Game& game, con_mainMenu&) { openQuestion(game, "Text7", "rateYes"); }},
    {"btn_tutorial", leadTo<rm_tutorial>},
    {"btn_settings", leadTo<rm_settings>},
    {"btn_empezar", leadTo<rm_playMenu>},
    {"btn_shop", leadTo<rm_shop>},
    {"btn_extract", leadTo<rm_extract>},
};

void addRateButton(Game& game, con_mainMenu& con) {
    gui_button& button = con.addButton(game, {"btn_rate", {15, 124}}, &spr_btn_rate);
    button.animated = true;
    button.animSpeed = 0.33;
    // `createWidget` puts the label in no list, so the button's handle is the way to reach it when
    // both are removed.
    button.label = createWidget<gui_label>(game, {"", {26, 154}});
    button.label->text = LOCALE_getStringByCode(game, "Text6");
    button.label->t_color = rgb(0, 193, 255);
    con.rateButton = button;
}

// Replaces the total instead of adding to it. F5 therefore passes the sum: 250 coins become 1250.
void setCoins(Game& game, Amount coins, std::string_view message) {
    SOUND_playSound(game, Sound::click);
    game.globals.game_MC_collectablesAll = coins;
    // A named object lives until the function returns, so it spans both JSON calls; an unnamed one
    // would end on this line.
    const SaveChange change{game};
    JSON_ini_write(game);
    game.platform.host.showMessage(message);
    JSON_ini_fechaUpdateEnLocal(game);
}

void readDeveloperKeys(Game& game) {
    Globals& g = game.globals;
    Host& host = game.platform.host;
    if (game.input.pressed(Key::shift)) {
        g.editor_isPhone = !g.editor_isPhone;
        host.showMessage(g.editor_isPhone ? "iphone editor mode: ENABLED"
                                          : "iphone editor mode: DISABLED #(PC mode)");
    }
    if (game.input.pressed(Key::end)) game.goTo(rm_end);
    if (game.input.pressed(Key::f3)) {
        // True stands for silence, so the message says "DISABLED" when the flag has just been set.
        g.DEBUG_SOUND = !g.DEBUG_SOUND;
        host.showMessage(g.DEBUG_SOUND ? "Sound DISABLED" : "Sound ENABLED");
    }
    if (game.input.pressed(Key::f5))
        setCoins(game, g.game_MC_collectablesAll + developerCoins, "Currency: +1000");
    if (game.input.pressed(Key::f6)) setCoins(game, 0, "Currency: 0");
}

void CON_mainMenu_CREATE(Game& game, con_mainMenu& con) {
    const Globals& g = game.globals;
    con.setUpScreen(game, "mainMenu");
    LOCALE_stringList_initialize(game);
    SOUND_playSound(game, Sound::fanfare);
    SOUND_stopMusic(game);

    con.addButton(game, {"btn_settings", {216, 3}}, &spr_btn_settings);
    // Without this button `rateButton` stays empty, which is why `GUI_callBack_rateYes` tests it.
    if (!g.game_veryFirstRun && !g.game_isRated && g.OS_Type != "steam") addRateButton(game, con);
    // Starts above the design area, at y = -100, and glides down to 2 as the steps go by.
    con.title = con.addPicture(game, {"gfx", {26, -100}}, &spr_title);
    easeTo(game, *con.title, {26, 2});
    // Kept in a variable because the gamepad's focus is given to it at the end.
    gui_button& play =
        con.addButton(game, {"btn_empezar", {73, 87}}, LOCALE_getSpriteByName(game, spr_btn_menuPlay));
    if (!g.game_veryFirstRun) con.addButton(game, {"btn_tutorial", {172, 87}}, &spr_btn_tutorial);
    con.addButton(game, {"btn_shop", {73, 110}}, LOCALE_getSpriteByName(game, spr_btn_menuShop));
    con.addButton(game, {"btn_extract", {67, 133}}, LOCALE_getSpriteByName(game, spr_btn_extract));
    con.reward = addRewardButton(game, con, {.position = {203, 123}, .firstText = "99:99:99"});
    focusAmongAllButtons(game, play);
}

void CON_mainMenu_STEP(Game& game, con_mainMenu& con) {
    const Globals& g = game.globals;
    // With a popup already open the back key is ignored here, so a second question is not stacked
    // on the first.
    if (isBackKeyPressed(game) && !g.game_popupOn) {
        SOUND_playSound(game, Sound::click);
        openQuestion(game, "Text12", "endGameYes");
    }
    if (!g.DEBUG_isBETA || g.DEBUG_MODE) readDeveloperKeys(game);
    GUI_padGUI_update(game, con.padList);

    MOTION_easing_update(*con.title);
    runActions(game, con, con.guiObjList, actions);
    if (updateRewardButton(game, con.reward)) game.goTo(rm_videoGacha);
}

}  // namespace

const ObjectType con_mainMenu::type = defineType<con_mainMenu>("con_mainMenu");

void con_mainMenu::create(Game& game) {
    CON_mainMenu_CREATE(game, *this);
}

void con_mainMenu::step(Game& game) {
    CON_mainMenu_STEP(game, *this);
}

void GUI_callBack_rateYes(Game& game) {
    Globals& g = game.globals;
    // Both changes come before the write, so that the gems and the flag that hides the button are
    // saved together.
    g.game_MC_gemsAll += ratingGems;
    g.game_isRated = true;
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_ini_fechaUpdateEnLocal(game);

    // `as` gives null when another kind of controller runs the room. The gems are granted even
    // then, and only the removal of the button is skipped.
    if (auto* menu = g.CONTROLLER->as<con_mainMenu>(); menu && menu->rateButton) {
        // The label goes first, because it is reached through the button.
        game.world.destroy(menu->rateButton->label);
        game.world.destroy(menu->rateButton);
        // Destroying the button empties its handle in the list, and this drops the empty entry.
        std::erase_if(menu->guiObjList, [](const Handle<par_gui>& widget) { return !widget; });
    }
    // Comes last, after the write, so the reward does not wait for the page to open.
    game.platform.host.openUrl(g.rateApp_url);
}

void GUI_callBack_endGame(Game& game) {
    game.quit();
}

}  // namespace omb
