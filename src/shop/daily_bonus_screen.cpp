/*
 * Lays out the daily gifts in rows, marks today's and pays it on the first press. The day number,
 * counted from 1, selects the gift, its place and its frame. The claim button and the marker both
 * lead to `claimOnce`; the payment then saves, turns the marker into the claimed picture and sets
 * the alarm that leaves for the main menu. The screen sets `game_dayBonusClaim` but does not test
 * it, so whether to open the screen is for the caller to decide.
 */
#include "shop/daily_bonus_screen.h"

#include "core/locale.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "online/analytics.h"
#include "shop/daily_bonus.h"
#include "shop/goods.h"
#include "ui/effects.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

struct Gift {
    Prize prize;
    const Sprite* picture = nullptr;
};

using enum Prize::Kind;

/// Each picture shows its amount, so the two change together.
constexpr Gift gifts[giftDays] = {
    {{coin, 10}, &spr_gift1},  {{coin, 15}, &spr_gift2},   {{gem, 1}, &spr_gift3},
    {{coin, 25}, &spr_gift4},  {{level, 1}, &spr_gift5},   {{coin, 30}, &spr_gift6},
    {{coin, 40}, &spr_gift7},  {{gem, 2}, &spr_gift8},     {{coin, 60}, &spr_gift9},
    {{level, 2}, &spr_gift10}, {{coin, 75}, &spr_gift11},  {{coin, 100}, &spr_gift12},
    {{gem, 3}, &spr_gift13},   {{coin, 200}, &spr_gift14}, {{level, 3}, &spr_gift15},
};

// The values are used as frame numbers of the gift pictures, so their order has to match that of
// the frames.
enum GiftFrame { toComeFrame, todayFrame, pastFrame };

constexpr Vec2 headingPosition{44, 5};
constexpr Vec2 firstGiftPosition{30, 26};
constexpr int giftsPerRow = 5;
constexpr double giftGap = 2;
constexpr int giftDepth = -20;
constexpr int buttonDepth = -30;
constexpr double markerSpeed = 0.25;
constexpr double claimedSpeed = 0.5;
constexpr int leaveAlarm = 0;

// Days fill the rows from left to right. Day 8 gives 7 = 1 x 5 + 2, so it sits in the second row,
// third column. The pitch comes from that day's own picture, so the grid is even only while the
// pictures share one size.
Vec2 giftPosition(int day) {
    const Vec2 pitch = gifts[day - 1].picture->size() + Vec2{giftGap, giftGap};
    const auto [row, column] = std::div(day - 1, giftsPerRow);
    return firstGiftPosition + Vec2{pitch.x * column, pitch.y * row};
}

void layOutGifts(Game& game, int today) {
    for (int day = 1; day <= giftDays; ++day) {
        Instance& gift = game.world.create(empty, giftPosition(day));
        gift.setSprite(gifts[day - 1].picture);
        // The frame stands for the gift's state, so it must not run on as an animation.
        gift.setFrameSpeed(0);
        gift.depth = giftDepth;
        gift.frame = day == today ? todayFrame : day < today ? pastFrame : toComeFrame;
    }
}

void DAYBONUS_claimBonus(Game& game, con_dailyBonus& con) {
    // Asked again, since midnight may have passed while the screen was open. It has to come before
    // the flag is set below, because a new day clears that flag. The result is from 1 to
    // `giftDays`, which keeps `day - 1` inside the table.
    const int day = DAYBONUS_getDayNum(game);
    const Prize prize = gifts[day - 1].prize;
    game.globals.game_dayBonusClaim = true;
    ANALYTICS_send(game, "dayBonus", day);
    grant(game, prize);
    const SaveChange change{game};
    JSON_ini_write(game);
    // Of the three kinds only a level prize changes the level statuses, so the other two skip this
    // write.
    if (prize.kind == level) JSON_vAd_write(game);
    JSON_ini_fechaUpdateEnLocal(game);

    con.giftMarker->spr = &spr_giftClaimed;
    con.giftMarker->animSpeed = claimedSpeed;
    showOverScreen(game, PS_dailyBonus_stars(game, con.giftMarker->centre()));
    SOUND_playSound(game, Sound::reward);
    con.setAlarm(leaveAlarm, seconds(1));
}

void claimOnce(Game& game, con_dailyBonus& con) {
    // The screen stays for a second after the claim and still runs its actions. `exchange` sets
    // the flag and gives its old value, so a second press on either button pays nothing.
    if (!std::exchange(con.isClaimed, true)) DAYBONUS_claimBonus(game, con);
}

// The names must match those given to the buttons in CON_dailyBonus_CREATE.
constexpr Action<con_dailyBonus> actions[] = {{"bt_claim", claimOnce}, {"btn_marker", claimOnce}};

void CON_dailyBonus_CREATE(Game& game, con_dailyBonus& con) {
    con.setUpScreen(game);
    con.addButton(game, {"bt_claim", {92, 135}, buttonDepth}, LOCALE_getSpriteByName(game, spr_btn_claim));
    const int today = DAYBONUS_getDayNum(game);
    layOutGifts(game, today);

    gui_button& marker = con.addButton(game, {"btn_marker", {}, buttonDepth}, &spr_giftMarker);
    // At its gift's position, without the margins, although the gift is drawn in the room.
    marker.moveTo(giftPosition(today));
    marker.animated = true;
    marker.animSpeed = markerSpeed;
    con.giftMarker = marker;
    focusAmongAllButtons(game, marker);
}

void CON_dailyBonus_STEP(Game& game, con_dailyBonus& con) {
    PS_partSys_Control(game);
    if (isBackKeyPressed(game)) {
        SOUND_playSound(game, Sound::click);
        game.quit();
    }
    GUI_padGUI_update(game, con.padList);
    runActions(game, con, con.guiObjList, actions);
}

}  // namespace

const ObjectType con_dailyBonus::type = defineType<con_dailyBonus>("con_dailyBonus");

void con_dailyBonus::create(Game& game) {
    CON_dailyBonus_CREATE(game, *this);
}

void con_dailyBonus::step(Game& game) {
    CON_dailyBonus_STEP(game, *this);
}

void con_dailyBonus::onAlarm(Game& game, int /*alarm*/) {
    // This screen sets one alarm, `leaveAlarm`, so the number needs no check.
    game.goTo(rm_mainMenu);
}

void con_dailyBonus::onDraw(Game& game) {
    game.canvas.sprite(LOCALE_getSpriteByName(game, spr_dailyBonus_heading), 0, headingPosition);
}

}  // namespace omb
