/*
 * Drives the sharing screen as a chain of two alarms. The poll alarm looks at the login and, once
 * it holds, either sets the post alarm or asks for the publish permission, whose answer comes back
 * as a social event and sets one of the two alarms. The post alarm shares and ends the chain
 * through `finishedSharing`. Meanwhile each step counts towards the time-out message and handles
 * the way back.
 */
#include "online/facebook_screen.h"

#include "core/locale.h"
#include "core/sound.h"
#include "online/facebook.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

enum Alarm { poll, post };

constexpr int pause = seconds(1);
constexpr Vec2 centre{120, 80};
constexpr double wheelSpeed = 0.3;
constexpr const char* publishPermission = "publish_actions";

void leave(Game& game, con_facebook& /*con*/) {
    game.goTo(game.globals.game_prevRoom == "mainGame" ? rm_levelSelection : rm_mainMenu);
}

constexpr Action<con_facebook> actions[] = {{"btn_back", leave}};

// Counts the try as well as setting the alarm, because the step compares `tryCounter` with
// `tryTimeout`.
void pollAgain(con_facebook& con) {
    ++con.tryCounter;
    con.setAlarm(poll, pause);
}

void showOutcome(Game& game, con_facebook& con, std::string_view textKey, const Font* font) {
    con.loadingWheel->visible = false;
    // The label is made once and then reused, so a post that succeeds after the time-out message
    // replaces that text.
    if (!con.outcome) con.outcome = createWidget<gui_label>(game, {"", centre});
    con.outcome->text = LOCALE_getStringByCode(game, textKey);
    con.outcome->t_font = font;
}

void CON_facebook_CREATE(Game& game, con_facebook& con) {
    Globals& g = game.globals;
    con.setUpScreen(game);
    g.Auth = false;
    // Cleared so that a denial from an earlier visit leads to a new login before it counts as a
    // refusal.
    g.AskedForLogin = false;
    g.fb_permissions = FACEBOOK_preparePermissions();

    gui_button& back = con.addBackButton(game, Depth::backButton);
    con.loadingWheel = con.addPicture(game, {"gfx_wheel", centre}, &spr_loadingWheel);
    con.loadingWheel->animSpeed = wheelSpeed;
    focusAmongAllButtons(game, back);
    con.setAlarm(poll, pause);
}

void CON_facebook_ALARM_0(Game& game, con_facebook& con) {
    if (con.finishedSharing) return;

    const FacebookLogin login = pollFacebookLogin(game, [&] { FACEBOOK_login(game); });
    if (login == FacebookLogin::pending) {
        pollAgain(con);
    } else if (login == FacebookLogin::refused) {
        // Ends both the polling and the time-out count.
        con.finishedSharing = true;
    } else if (game.platform.facebook.hasPermission(publishPermission)) {
        con.setAlarm(post, pause);
    } else {
        // The login's own permissions are cleared first, so the request names the publish
        // permission alone. No alarm is set here: the chain goes on when the answer arrives.
        FACEBOOK_destroyPermissions(game);
        game.globals.fb_permissions.emplace_back(publishPermission);
        con.permissions_requestID = FACEBOOK_requestPermissions(game);
    }
}

void CON_facebook_ALARM_1(Game& game, con_facebook& con) {
    // Must come before the share, which does nothing without it.
    game.globals.Auth = true;
    FACEBOOK_share(game);
    showOutcome(game, con, "Facebook1", game.globals.font_fontMini);
    con.finishedSharing = true;
}

void CON_facebook_SOCIAL(con_facebook& con, const SocialEvent& answer) {
    if (answer.requestId != con.permissions_requestID) return;
    if (answer.result == "granted") con.setAlarm(post, pause);
    // Back to the poll, which asks for the permission again if the login still holds.
    if (answer.result == "denied" || answer.result == "error") pollAgain(con);
}

void CON_facebook_STEP(Game& game, con_facebook& con) {
    if (!con.timoutMessage && !con.finishedSharing) {
        ++con.timoutTimeCurrent;
        // A login that stays pending is polled after about 1, 2 and 3 seconds, which brings
        // `tryCounter` to 3 and the message with it. The frame count covers the case in which a
        // permission answer does not come and no poll is set.
        if (con.tryCounter == con.tryTimeout || con.timoutTimeCurrent >= seconds(con.timoutTime)) {
            con.timoutMessage = true;
            showOutcome(game, con, "Facebook3", game.globals.font_fontDefault);
            SOUND_playSound(game, Sound::gameOver);
        }
    }

    GUI_padGUI_update(game, con.padList);
    if (isBackKeyPressed(game)) {
        SOUND_playSound(game, Sound::click);
        leave(game, con);
    }
    runActions(game, con, con.guiObjList, actions);
}

}  // namespace

const ObjectType con_facebook::type = defineType<con_facebook>("con_facebook");

void con_facebook::create(Game& game) {
    CON_facebook_CREATE(game, *this);
}

void con_facebook::step(Game& game) {
    CON_facebook_STEP(game, *this);
}

void con_facebook::onAlarm(Game& game, int alarm) {
    if (alarm == poll) CON_facebook_ALARM_0(game, *this);
    if (alarm == post) CON_facebook_ALARM_1(game, *this);
}

void con_facebook::onSocial(Game& /*game*/, const SocialEvent& event) {
    CON_facebook_SOCIAL(*this, event);
}

}  // namespace omb
