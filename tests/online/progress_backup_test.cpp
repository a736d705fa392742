#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/save_files.h"
#include "online/scripted_services.h"
#include "shop/shopper.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::HasSubstr;

/// Of two members with one key the later counts, so `changes` overrides.
std::string backup(double stamp, const std::string& changes = "") {
    // Doubled braces are literal ones in a format string, and {:.0f} writes the stamp as a whole
    // number. backup(5, R"("he":0)") thus ends in "he":3,"am":2,"d":5,"he":0 and reads as a backup
    // with no hearts.
    return fmt::format(R"({{"i":"7","r":0,"co":"900","ge":8,"le":12,"sh":1,"he":3,"am":2,"d":{:.0f}{}}})",
                       stamp, changes.empty() ? "" : "," + changes);
}

// Time has to pass first, so that the stamp written at the end is later than those before it.
// Without the new stamp the coins would be in the save but would not count as a newer change.
void earn(Player& player, Amount coins) {
    player.machine.passTime(60);
    player.globals().game_MC_collectablesAll += coins;
    JSON_ini_write(player.game());
    JSON_ini_fechaUpdateEnLocal(player.game());
}

// The restart asks for the backup again, and settle() lets the answer arrive and be acted on.
void playAgain(Player& player) {
    player.restart();
    settle(player);
}

TEST(ProgressBackup, TwoInstallationsCarryProgressBackAndForth) {
    StandInServer server;
    Player phone{
        onlineAt(server, Save{.coins = 500, .gems = 9, .levels = 14, .shield = 2, .amulet = 1, .hearts = 4})};
    // Stamped before settle() brings in the answer of the service, so 550 coins, 500 and 50, go up
    // as the first backup.
    earn(phone, 50);
    settle(phone);

    Launch firstRun = onlineAt(server, std::nullopt);
    // With the phone's player.id in place before its game starts, the tablet signs in to the same
    // account and finds the phone's backup.
    firstRun.prepare = [&](Machine& machine) {
        ASSERT_TRUE(machine.files->write("player.id", *phone.files.read("player.id")));
    };
    Player tablet{firstRun};
    settle(tablet);
    // No settle() comes between the restart and the check, so the values have to come from the
    // files that the adoption wrote.
    tablet.restart();
    const Globals& g = tablet.globals();
    EXPECT_EQ(std::tuple(g.game_MC_collectablesAll, g.game_MC_gemsAll, g.game_unlockedLevels,
                         g.game_MC_shield, g.game_MC_amulet, g.game_MC_lifePointsMax),
              std::tuple(550, 9, 14, 2, 1, 4));
    settle(tablet);

    tablet.machine.passTime(600);
    earn(tablet, 25);
    playAgain(tablet);
    EXPECT_EQ(tablet.globals().game_MC_collectablesAll, 575);

    // The phone's stamp is older than the one the tablet sent, so the phone takes over the 575
    // coins.
    playAgain(phone);
    EXPECT_EQ(phone.globals().game_MC_collectablesAll, 575);
}

// A local stamp later than the backup's sends the save, even if the backup holds a bad value such
// as 99 levels. An equal or earlier local stamp, or none, adopts the backup. Hearts of 0, also as
// text, get the save sent whatever the stamps say. A backup that would be adopted but holds a
// value out of range or of the wrong kind is neither adopted nor overwritten, with one exception
// in the table: hearts of -1 without a local stamp send the save.
TEST(ProgressBackup, TheStampsAndTheHeartsDecideWhichSideWins) {
    enum Outcome { sent, adopted, nothing };
    const struct {
        bool stamped;
        /// The backup's stamp less the local one.
        int lead;
        const char* changes;
        Outcome outcome;
    } cases[] = {
        {true, -1, "", sent},
        {true, 0, "", adopted},
        {true, 1, "", adopted},
        {false, -1, "", adopted},
        {true, 1, R"("he":"0","co":null,"d":[])", sent},
        {false, 0, R"("he":-1)", sent},
        {true, -1, R"("le":99)", sent},
        {true, 1, R"("he":-1)", nothing},
        {true, 1, R"("le":61)", nothing},
        {true, 1, R"("am":1.5)", nothing},
        {true, 1, R"("d":"soon")", nothing},
        {false, 0, R"("co":-5)", nothing},
        {false, 0, R"("ge":1e300)", nothing},
        {false, 0, R"("he":null)", nothing},
    };
    for (const auto& [stamped, lead, changes, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", stamped, lead, changes));
        ScriptedWeb web;
        Player player{web.launch(Save{.coins = 10})};
        if (stamped) JSON_ini_fechaUpdateEnLocal(player.game());
        // Without a local stamp there is nothing to measure the lead from, so the backup is then
        // stamped from 5.
        const auto stamp = readChangeStamp(player.game());
        const auto before = player.files.written;
        // Moves the clock on, so that a stamp renewed by the adoption differs from the one read
        // above.
        player.machine.passTime(100);
        web.answer("/play", backup(stamp.value_or(5) + lead, changes));
        player.step();

        EXPECT_EQ(player.globals().game_MC_collectablesAll, outcome == adopted ? 900 : 10);
        EXPECT_EQ(player.files.written != before, outcome == adopted);
        // In the case with lead 0 the backup carries the very stamp of the local save, and still
        // the stamp changes: adopting does not simply copy the backup's stamp. A save without a
        // stamp stays without one.
        EXPECT_EQ(readChangeStamp(player.game()) != stamp, stamped && outcome == adopted);
        ASSERT_EQ(web.sent("/save").size(), outcome == sent ? 1U : 0U);
        if (outcome == sent) {
            // The stamp travels as text, and a save that has none sends "0".
            EXPECT_THAT(web.sent("/save")[0].body,
                        HasSubstr(fmt::format(R"("d":"{:.0f}")", stamp.value_or(0))));
        }
    }
}

/// The answer to "play" that gives back what the last "save" held.
std::string answerOfSave(const ScriptedWeb& web, double score) {
    // Two characters stand ahead of the JSON in the body. Once p and h are gone and i and r are
    // set, the copy can be given back as an answer to "play".
    nlohmann::json copy = nlohmann::json::parse(web.sent("/save").back().body.substr(2));
    copy.erase("p");
    copy.erase("h");
    copy["i"] = "7";
    copy["r"] = score;
    return copy.dump();
}

// With equal stamps the service wins, so a change that took the stamp of the copy that the service keeps
// would be undone by the next start, which finds that copy: the one sent, or the one that the service had.
TEST(ProgressBackup, NoChangeAfterASyncCarriesTheStampOfTheCopyThatTheServiceKeeps) {
    // Take the adoption with a reward: 1000 local coins become 900, and the reward makes them 935.
    // If that change had the backup's stamp, the next start would adopt the 900 again.
    const struct {
        const char* road;
        bool stamped;
        /// The backup's stamp less the present second.
        int lead;
        const char* changes;
        /// Pays 35 coins in the frame of the sync.
        double score;
        /// Buys the first shield after the sync, within the same second.
        bool buys;
    } cases[] = {
        {"sent to a new account, then the reward", true, 0, R"("he":0)", 30, false},
        {"sent to a new account, then a purchase", true, 0, R"("he":0)", 0, true},
        {"sent over an older backup, then the reward", true, -100, "", 30, false},
        {"adopted, then the reward", true, 0, "", 30, false},
        {"adopted, then a purchase", true, 0, "", 0, true},
        {"adopted without a stamp, then the reward", false, 0, "", 30, false},
    };
    for (const auto& [road, stamped, lead, changes, score, buys] : cases) {
        SCOPED_TRACE(road);
        ScriptedWeb web;
        Player player{web.launch(Save{.coins = 1000})};
        // Leads are counted from this rounded second, and a lead of 0 gives the backup the same
        // stamp as a save stamped now.
        const double now = std::round(player.game().nowUtc().seconds());
        if (stamped) JSON_ini_fechaUpdateEnLocal(player.game());
        // The comma is added just when there are changes to follow, giving "r":30 or "r":0,"he":0.
        // This later r overrides the 0 that backup() writes.
        const std::string backupCopy =
            backup(now + lead, fmt::format(R"("r":{}{}{})", score, *changes ? "," : "", changes));
        web.answer("/play", backupCopy);
        player.step();
        if (buys) {
            player.open(rm_shop);
            player.tap(mainButton(0));
        }
        // The case rests on all this happening within one second. Had the clock moved on, the
        // stamps would differ by themselves and the test would prove nothing.
        ASSERT_EQ(std::round(player.game().nowUtc().seconds()), now);
        const Amount coins = player.globals().game_MC_collectablesAll;
        const bool sent = !web.sent("/save").empty();

        player.restart();
        // The service gives back the copy it would hold by now. Its score is the one already paid
        // for, so the coins must not rise a second time either.
        web.answer("/play", sent ? answerOfSave(web, score) : backupCopy);
        player.step();
        EXPECT_EQ(player.globals().game_MC_collectablesAll, coins);
    }
}

// The count of unlocked levels follows the backup, even down from 5 to 3, but the status
// characters do not go down with it. With 7 levels the fourth to the seventh stand at 2, and the
// 3s set below are kept. Eight characters and 52 zeros make up the 60 of the whole list.
TEST(ProgressBackup, StatusesAreRaisedAndNeverLowered) {
    const std::pair<int, const char*> cases[] = {{7, "32322220"}, {5, "32321000"}, {3, "32321000"}};
    for (const auto& [levels, statuses] : cases) {
        ScriptedWeb web;
        Player player{web.launch(Save{.levels = 5})};
        player.globals().lvlSel_statusStringList.replace(0, 3, "323");
        // The save has no stamp, so even a backup stamped 1 is adopted.
        web.answer("/play", backup(1, fmt::format(R"("le":{})", levels)));
        player.step();
        player.restart();
        EXPECT_EQ(player.globals().game_unlockedLevels, levels);
        EXPECT_EQ(player.globals().lvlSel_statusStringList, statuses + std::string(52, '0'));
    }
}

}  // namespace
}  // namespace omb
