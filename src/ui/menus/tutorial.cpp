/*
 * Shows the tutorial page by page and makes the reader wait before turning. showPage changes the
 * picture, hides the arrows and arms an alarm; when it fires, the arrows that fit the page come
 * back and the gamepad focus is mended. The play button glides in on the last page and leads on to
 * the level selection.
 */
#include "ui/menus/tutorial.h"

#include "core/locale.h"
#include "core/sound.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr int readingAlarm = 0;
// A smaller depth lies further in front: pages at the back, then the halo, then the arrows.
constexpr int pageDepth = -5;
constexpr int haloDepth = -9;
constexpr int arrowDepth = -15;
constexpr Vec2 outOfSight{-500, -500};

bool isOnLastPage(const con_tutorial& con) {
    return con.tutoPage == con.tutoPageMax;
}

void showPage(con_tutorial& con, int page) {
    // Asking for page -1 gives 0 and asking for page 7 gives 6, so the arrows need no check of
    // their own.
    con.tutoPage = std::clamp(page, 0, con.tutoPageMax);
    con.pages->subImage = con.tutoPage;
    con.prev_button->visible = con.next_button->visible = con.next_fx->visible = false;
    con.setAlarm(readingAlarm, seconds(1));
}

void startPlaying(Game& game, con_tutorial& /*con*/) {
    // Cleared on play and not on reaching the last page, so a first run left by the back key meets
    // the tutorial again.
    game.globals.game_veryFirstRun = false;
    game.goTo(rm_levelSelection);
}

constexpr Action<con_tutorial> actions[] = {
    {"btn_prev", [](Game&, con_tutorial& con) { showPage(con, con.tutoPage - 1); }},
    {"btn_next", [](Game&, con_tutorial& con) { showPage(con, con.tutoPage + 1); }},
    {"btn_play", startPlaying},
};

gui_button& addArrow(Game& game, con_tutorial& con, std::string_view class_, Vec2 position,
                     const Sprite& picture) {
    gui_button& arrow = con.addButton(game, {class_, position, arrowDepth}, &picture);
    // Remembered because showArrow moves a hidden arrow away and needs the place to bring it back
    // to.
    arrow.origX = arrow.x();
    arrow.origY = arrow.y();
    return arrow;
}

void showArrow(gui_button& arrow, bool shown) {
    arrow.visible = shown;
    arrow.moveTo(shown ? Vec2{arrow.origX, arrow.origY} : outOfSight);
}

void CON_tutorial_CREATE(Game& game, con_tutorial& con) {
    con.setUpScreen(game, "tutorial");
    SOUND_playMusic(game, Sound::menuMusic);

    con.prev_button = addArrow(game, con, "btn_prev", {3, 3}, spr_btn_back);
    con.next_button = addArrow(game, con, "btn_next", {217, 3}, spr_btn_next);
    con.next_fx = con.add<gui_fxHaloPulse>(game, {"fx_halo", {}, haloDepth});
    con.next_fx->moveTo(con.next_button->centre());
    con.next_fx->setSprite(&spr_haloGreen);
    con.playButton =
        con.addButton(game, {"btn_play", {72, 400}}, LOCALE_getSpriteByName(game, spr_btn_menuPlay));
    // This sets up the glide from y 400 to y 100; STEP advances it while the last page is shown.
    easeTo(game, *con.playButton, {72, 100});
    con.pages = con.addPicture(game, {"gfx_background", {}, pageDepth}, &spr_tutorialPages);
    showPage(con, 0);
    focusAmongAllButtons(game, con.next_button);
}

void CON_tutorial_STEP(Game& game, con_tutorial& con) {
    goBackOnRequest(game, rm_mainMenu);
    // Before runActions, so a button pressed by the gamepad can act in this same step.
    GUI_padGUI_update(game, con.padList);
    runActions(game, con, con.guiObjList, actions);
    if (isOnLastPage(con)) MOTION_easing_update(*con.playButton);
}

void CON_tutorial_ALARM_0(Game& game, con_tutorial& con) {
    // Page 0 shows the next arrow, pages 1 to 5 show both, and page 6 shows the previous one.
    showArrow(*con.prev_button, con.tutoPage > 0);
    showArrow(*con.next_button, !isOnLastPage(con));
    con.next_fx->visible = con.next_button->visible;
    con.next_fx->moveTo(isOnLastPage(con) ? outOfSight : con.next_button->centre());
    // The gamepad waits on an arrow that has gone away, so the screen hands the focus on: to the next arrow,
    // or on the last page to the play button.
    if (con.objPadSel && !con.objPadSel->visible)
        GUI_padGUI_set(game, isOnLastPage(con) ? con.playButton : con.next_button);
}

}  // namespace

const ObjectType con_tutorial::type = defineType<con_tutorial>("con_tutorial");

void con_tutorial::create(Game& game) {
    CON_tutorial_CREATE(game, *this);
}

void con_tutorial::step(Game& game) {
    CON_tutorial_STEP(game, *this);
}

void con_tutorial::onAlarm(Game& game, int /*alarm*/) {
    CON_tutorial_ALARM_0(game, *this);
}

}  // namespace omb
