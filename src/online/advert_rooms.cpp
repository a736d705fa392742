/*
 * Runs the two advert rooms from entry to exit. Each prepares the screen and the account link and
 * adds a hidden skip button, and each step polls for a skip. The interstitial goes on directly
 * from its step, while the break room leaves through an alarm. Where they lead depends on the
 * daily bonus, for which the day is counted anew before the choice.
 */
#include "online/advert_rooms.h"

#include "core/screen.h"
#include "core/sound.h"
#include "online/account_link.h"
#include "online/adverts.h"
#include "online/house_adverts.h"
#include "shop/daily_bonus.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

enum BreakAlarm { showSkipButton, leave };

constexpr Placement skipPlace{"btn_skip", {217, 3}, -99};
constexpr int breakSkipDelay = seconds(5);
constexpr double cornerGap = 10;

/// Counts today first, which may open the bonus again.
RoomId nextScreen(Game& game, RoomId withoutBonus = rm_mainMenu) {
    // Must come before the test below, as the count may change game_dayBonusClaim. A claimed bonus
    // or the very first run leads to `withoutBonus`.
    DAYBONUS_getDayNum(game);
    return game.globals.game_dayBonusClaim || game.globals.game_veryFirstRun ? withoutBonus : rm_dailyBonus;
}

// The button gets the focus although it is still invisible, so the pad has a target from the
// start.
void addSkipButton(Game& game, AdvertRoom& con, const Sprite* picture) {
    con.skipButton = con.addButton(game, skipPlace, picture);
    con.skipButton->visible = false;
    focusAmongAllButtons(game, con.skipButton);
}

// Updates the pad focus first, then accepts the button, the back key or the pad's face2 alike. The
// click sounds once, whichever of them it was.
bool takeSkip(Game& game, AdvertRoom& con) {
    GUI_padGUI_update(game, con.padList);
    const bool skipped =
        con.skipButton->takePress() || isBackKeyPressed(game) || game.input.pressed(PadButton::face2);
    if (skipped) SOUND_playSound(game, Sound::click);
    return skipped;
}

void CON_interstitial_CREATE(Game& game, con_interstitial& con) {
    const Globals& g = game.globals;
    SCREEN_setup(game);
    ensureAccountLink(game);
    // With nothing to show, the room moves on before it makes a button or an advert.
    if (!game.platform.web.isConnected() || g.bannerInterstitial_enabledUrl.empty()) {
        game.goTo(nextScreen(game));
        return;
    }

    addSkipButton(game, con, &spr_btn_close);
    auto& advert = game.world.create<uti_bannerInterstitial>();
    // The advert gets its own way out, worked out now. A due bonus takes precedence over
    // bannerInterstitial_destiny.
    advert.room_destiny = nextScreen(game, g.bannerInterstitial_destiny);
    // The advert is given the button and the place where it stands at this moment.
    advert.skipButton = con.skipButton;
    advert.skipButton_x = con.skipButton->x();
    advert.skipButton_y = con.skipButton->y();
    advert.isHorizontal = g.bannerInterstitial_isHorizontal;
}

void CON_interstitial_STEP(Game& game, con_interstitial& con) {
    if (!takeSkip(game, con)) return;
    // Counted again, because the day may have changed while the advert was on screen.
    DAYBONUS_getDayNum(game);
    game.goTo(game.globals.game_dayBonusClaim ? rm_mainMenu : rm_dailyBonus);
}

void CON_bannerExternal_CREATE(Game& game, con_bannerExternal& con) {
    SCREEN_setup(game);
    ensureAccountLink(game);
    addSkipButton(game, con, &spr_btn_next);
    // The button shows itself after the delay. Skipping works before that, as takeSkip does not
    // look at its visibility.
    con.setAlarm(showSkipButton, breakSkipDelay);
    // Offline no video can come, so the room is left on the next frame.
    if (!game.platform.web.isConnected()) con.setAlarm(leave, 1);
}

void CON_bannerExternal_STEP(Game& game, con_bannerExternal& con) {
    // Leaving goes through the alarm, so that onAlarm alone decides where to go.
    if (takeSkip(game, con)) con.setAlarm(leave, 1);
    if (!canShowVideo(game)) return;

    // The first step that finds a video ready sets videoShot and plays it. A later step that finds
    // one ready leaves instead.
    if (std::exchange(con.videoShot, true)) {
        con.setAlarm(leave, 1);
    } else {
        ADS_videoBanner_show(game);
    }
}

}  // namespace

const ObjectType con_interstitial::type = defineType<con_interstitial>("con_interstitial");

void con_interstitial::create(Game& game) {
    CON_interstitial_CREATE(game, *this);
}

void con_interstitial::step(Game& game) {
    CON_interstitial_STEP(game, *this);
}

void con_interstitial::onAlarm(Game& game, int /*alarm*/) {
    // In a room 400 wide, a button 20 wide goes to x = 400 - 20 - 10 = 370, and to y = 10.
    skipButton->moveTo({game.room().size.width - skipButton->spr->width - cornerGap, cornerGap});
    skipButton->visible = true;
    game.platform.host.showMessage("NOTE: The skip button is out.");
}

const ObjectType con_bannerExternal::type = defineType<con_bannerExternal>("con_bannerExternal");

void con_bannerExternal::create(Game& game) {
    CON_bannerExternal_CREATE(game, *this);
}

void con_bannerExternal::step(Game& game) {
    CON_bannerExternal_STEP(game, *this);
}

void con_bannerExternal::onAlarm(Game& game, int alarm) {
    if (alarm == leave) {
        // The destination is chosen on the way out, so a bonus that has fallen due during the
        // break counts.
        game.goTo(nextScreen(game));
    } else {
        skipButton->visible = true;
    }
}

}  // namespace omb
