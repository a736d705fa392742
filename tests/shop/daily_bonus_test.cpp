/*
 * Checks the daily gift by moving the machine's clock and looking at the run of days, the purse
 * and the unlocked levels. The first test sets the stored day and the run by hand and asks only
 * for today's number; the others go into the gift room, to claim there or to see where things are
 * placed.
 */
#include "shop/daily_bonus.h"

#include <gmock/gmock.h>

#include "core/save_files.h"
#include "support/player.h"
#include "ui/effects.h"

namespace omb {
namespace {

constexpr double oneDay = 24 * 60 * 60;

TEST(DailyBonus, CountsDaysInARow) {
    struct Case {
        DateTime before, today;
        int day = 0;
    };
    const auto date = [](int year, int month, int day) {
        return DateTime::fromCalendar(year, month, day, 60);
    };
    // The run stands at 4 before each case. The same day keeps it at 4, the next day makes it 5,
    // and a gap or a step back in time starts again at 1.
    const Case cases[] = {
        {date(2026, 5, 1), date(2026, 5, 1), 4},
        {date(2026, 5, 1), date(2026, 5, 2), 5},
        {date(2026, 5, 1), date(2026, 5, 3), 1},
        {date(2026, 5, 2), date(2026, 5, 1), 1},
        {date(2028, 12, 30), date(2028, 12, 31), 5},
        // Only the day of the year counts, and it does not follow on from 31 December to 1 January.
        {date(2026, 12, 31), date(2027, 1, 1), 1},
        {date(2028, 12, 31), date(2029, 1, 1), 1},
        {date(2028, 12, 30), date(2029, 1, 1), 1},
    };
    for (const auto& [before, today, day] : cases) {
        SCOPED_TRACE(testing::Message() << before.dayOfYear() << " to " << today.dayOfYear());
        Player player;
        player.globals().game_currentDay = before.dayOfYear();
        player.globals().game_daysInRow = 4;
        // passTime takes a span, so the wanted date is turned into its distance from the game's
        // present time.
        player.machine.passTime(today.seconds() - player.game().now().seconds());
        EXPECT_EQ(DAYBONUS_getDayNum(player.game()), day);
        // Only the first case has two equal dates, and only there does today's gift count as
        // claimed.
        EXPECT_EQ(player.globals().game_dayBonusClaim, before == today);
    }
}

TEST(DailyBonus, AFullRunPaysEveryGiftOnceAndStartsAgain) {
    Player player{Save{.gems = 0, .levels = 2}};
    player.machine.passTime(oneDay);
    for (int day = 1; day <= giftDays; ++day) {
        player.machine.passTime(oneDay);
        player.open(rm_dailyBonus);
        player.tap("btn_marker");
        player.tap("bt_claim");
        EXPECT_EQ(player.game().world.each<gui_particlesFx>().count(), 1);
        player.step(seconds(1));
        ASSERT_EQ(player.room(), rm_mainMenu);
        // A restart after each claim makes the next day's count depend on what was saved.
        player.restart();
        EXPECT_TRUE(player.globals().game_dayBonusClaim);
    }
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 555);
    EXPECT_EQ(player.globals().game_MC_gemsAll, 6);
    EXPECT_EQ(player.globals().game_unlockedLevels, 8);
    // One character for each level: the eight unlocked ones and 52 zeros make 60.
    EXPECT_EQ(player.globals().lvlSel_statusStringList, "21111111" + std::string(52, '0'));
    EXPECT_TRUE(readChangeStamp(player.game()));

    player.machine.passTime(oneDay);
    // Once the last gift is claimed, the next day is 1 again and not giftDays + 1.
    EXPECT_EQ(DAYBONUS_getDayNum(player.game()), 1);
}

TEST(DailyBonus, TheMarkerTakesTodaysGiftsPositionWithoutTheMargins) {
    Player player;
    // Yesterday's number with a run of 6 makes today the seventh day.
    player.globals().game_currentDay = player.game().now().dayOfYear() - 1;
    player.globals().game_daysInRow = 6;
    player.machine.display = {600, 320};
    player.globals().DEBUG_SCREEN = false;
    player.open(rm_dailyBonus);
    Vec2 today;
    for (const Instance& gift : player.game().world.each(empty)) {
        // Today's gift is told from the others by its frame.
        if (gift.frame == 1) today = gift.position();
    }
    EXPECT_EQ(today, (Vec2{30, 26} + spr_gift7.size() + Vec2{2, 2}));
    EXPECT_EQ(player.widget("btn_marker").position(), today);
    EXPECT_EQ(player.widget("bt_claim").position(), (Vec2{30 + 92, 135}));
}

TEST(DailyBonus, AGiftOfLevelsStopsAtTheLast) {
    // There is room for one more level, so the count must end at 60 however many the gift holds.
    Player player{Save{.levels = 59}};
    player.globals().game_daysInRow = giftDays - 1;
    player.machine.passTime(oneDay);
    player.open(rm_dailyBonus);
    player.tap("bt_claim");
    EXPECT_EQ(player.globals().game_unlockedLevels, 60);
}

}  // namespace
}  // namespace omb
