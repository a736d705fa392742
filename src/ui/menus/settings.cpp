/*
 * Runs the settings screen: a press changes a global at once and then brings the screen into line
 * with it. Layout and sound are redrawn in place by showLayout and showSoundSwitch, while a new
 * language enters the room again. CREATE uses the same two functions for the first picture, so the
 * globals decide what is shown.
 */
#include "ui/menus/settings.h"

#include "core/locale.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr int normalLayout = 0;
constexpr int invertedLayout = 1;
constexpr int checkDepth = -15;
constexpr Vec2 checkOffset{-5, 3};

void chooseLanguage(Game& game, std::string_view language) {
    if (game.globals.locale_language == language) return;
    game.globals.locale_language = language;
    LOCALE_stringList_initialize(game);
    JSON_ini_write(game);
    // Localized pictures are looked up while the screen is built, so the room is entered again to
    // fetch them for the new language.
    game.goTo(rm_settings);
}

void showLayout(Game& game, con_settings& con) {
    // A value other than normalLayout counts as inverted, so exactly one button looks chosen
    // whatever number the global holds.
    const bool normal = game.globals.game_controlType == normalLayout;
    con.btnControlNormal->setPicture(
        LOCALE_getSpriteByName(game, normal ? spr_btn_normal_on : spr_btn_normal_off));
    con.btnControlInverted->setPicture(
        LOCALE_getSpriteByName(game, normal ? spr_btn_inverted_off : spr_btn_inverted_on));
    // With the normal button at 22, 108 the check goes to 17, 111; with the inverted one at 124,
    // 108 it goes to 119, 111.
    con.miniCheck->moveTo((normal ? con.btnControlNormal : con.btnControlInverted)->position() + checkOffset);
}

void chooseLayout(Game& game, con_settings& con, int layout) {
    game.globals.game_controlType = layout;
    JSON_ini_write(game);
    showLayout(game, con);
}

/// The focus stays on the button that hides, and the gamepad then waits for the next screen.
void showSoundSwitch(const Game& game, con_settings& con) {
    const bool on = game.globals.audio_enabled;
    con.audioOn->visible = on;
    con.audioOff->visible = !on;
}

void switchSound(Game& game, con_settings& con, bool on) {
    game.globals.audio_enabled = on;
    // Switching on starts no music here; it changes the flag and the button shown.
    if (!on) SOUND_stopMusic(game);
    showSoundSwitch(game, con);
}

// The audio buttons are named for the state they show, so pressing btn_audioOn switches the sound
// off.
constexpr Action<con_settings> actions[] = {
    {"btn_back", leadTo<rm_mainMenu>},
    {"btn_langEN", [](Game& game, con_settings&) { chooseLanguage(game, "EN"); }},
    {"btn_langFR", [](Game& game, con_settings&) { chooseLanguage(game, "FR"); }},
    {"btn_langDE", [](Game& game, con_settings&) { chooseLanguage(game, "DE"); }},
    {"btn_langES", [](Game& game, con_settings&) { chooseLanguage(game, "ES"); }},
    {"btn_audioOn", [](Game& game, con_settings& con) { switchSound(game, con, false); }},
    {"btn_audioOff", [](Game& game, con_settings& con) { switchSound(game, con, true); }},
    {"btn_controlNormal", [](Game& game, con_settings& con) { chooseLayout(game, con, normalLayout); }},
    {"btn_controlInverted", [](Game& game, con_settings& con) { chooseLayout(game, con, invertedLayout); }},
};

void CON_settings_CREATE(Game& game, con_settings& con) {
    con.setUpScreen(game, "settings");
    SOUND_stopMusic(game);

    const Sprite* title = LOCALE_getSpriteByName(game, spr_settingsTitle);
    // The width is read from the localized picture: a title 100 wide in a view 240 wide would
    // start at 70.
    con.addPicture(game, {"gfx", {(game.screen.views[0].area.width - title->width) / 2, 15}}, title);
    con.addBackButton(game);

    con.addPicture(game, {"gfx", {87, 55}}, LOCALE_getSpriteByName(game, spr_titleLanguage));
    gui_button& english = con.addButton(game, {"btn_langEN", {73, 66}}, &spr_btn_flagEN);
    con.addButton(game, {"btn_langFR", {97, 66}}, &spr_btn_flagFR);
    con.addButton(game, {"btn_langDE", {121, 66}}, &spr_btn_flagDE);
    con.addButton(game, {"btn_langES", {145, 66}}, &spr_btn_flagES);

    // Both switches share one place, and showSoundSwitch leaves one of them visible.
    con.audioOn = con.addButton(game, {"btn_audioOn", {3, 3}}, &spr_btn_audioOn);
    con.audioOff = con.addButton(game, {"btn_audioOff", {3, 3}}, &spr_btn_audioOff);
    showSoundSwitch(game, con);

    con.addPicture(game, {"gfx", {82, 97}}, LOCALE_getSpriteByName(game, spr_titleControls));
    // These two get no picture here; showLayout sets it, and must wait until both buttons and the
    // check exist.
    con.btnControlNormal = con.add<gui_button>(game, {"btn_controlNormal", {22, 108}});
    con.btnControlInverted = con.add<gui_button>(game, {"btn_controlInverted", {124, 108}});
    con.miniCheck = con.addPicture(game, {"gfx_check", {}, checkDepth}, &spr_check);
    showLayout(game, con);
    focusAmongAllButtons(game, english);
}

void CON_settings_STEP(Game& game, con_settings& con) {
    stepMenu(game, con, rm_mainMenu, actions);
}

}  // namespace

const ObjectType con_settings::type = defineType<con_settings>("con_settings");

void con_settings::create(Game& game) {
    CON_settings_CREATE(game, *this);
}

void con_settings::step(Game& game) {
    CON_settings_STEP(game, *this);
}

}  // namespace omb
