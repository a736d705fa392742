/*
 * Builds and runs the congratulations screen: a fanfare at the start, stars in each step, and a
 * button that glides in from below. Presses are matched with `actions` by class tag, and a back
 * request leads to the main menu, as the close button does.
 */
#include "ui/menus/end_screen.h"

#include "core/locale.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr int bannerDepth = -5;
constexpr int messageDepth = -30;

// The screen is a parameter only because `Action::run` passes it.
void close(Game& game, con_end& /*con*/) {
    SOUND_playSound(game, Sound::click);
    game.goTo(rm_mainMenu);
}

constexpr Action<con_end> actions[] = {
    {"btn_close", close},
    {"btn_more", leadTo<rm_levelSelectionShare>},
};

void CON_end_CREATE(Game& game, con_end& con) {
    con.setUpScreen(game, "end");
    SOUND_playSound(game, Sound::fanfare);

    con.addButton(game, {"btn_close", {217, 3}}, &spr_btn_close);
    con.addPicture(game, {"gfx_label", {15, 19}, bannerDepth}, LOCALE_getSpriteByName(game, spr_congrats));
    con.addLabel(game, {"lb_coins", {121, 92}, messageDepth}, LOCALE_getStringByCode(game, "Text5"));
    con.moreButton =
        con.addButton(game, {"btn_more", {61, 400}}, LOCALE_getSpriteByName(game, spr_btn_moreLevels));
    // This only sets the target. The button starts at y = 400 and rises to 109 through the
    // `MOTION_easing_update` calls in the step.
    easeTo(game, *con.moreButton, {61, 109});
    focusAmongAllButtons(game, con.moreButton);
}

void CON_end_STEP(Game& game, con_end& con) {
    // A request to leave does not end the step; the calls below still run in this frame.
    goBackOnRequest(game, rm_mainMenu);
    GUI_padGUI_update(game, con.padList);

    PS_partSys_Control(game);
    PS_gameEnd_stars(game, {0, 0});
    MOTION_easing_update(*con.moreButton);
    runActions(game, con, con.guiObjList, actions);
}

}  // namespace

const ObjectType con_end::type = defineType<con_end>("con_end");

void con_end::create(Game& game) {
    CON_end_CREATE(game, *this);
}

void con_end::step(Game& game) {
    CON_end_STEP(game, *this);
}

}  // namespace omb
