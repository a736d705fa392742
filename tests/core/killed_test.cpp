/*
 * Kills a process with SIGKILL in the middle of saving and checks what the folder holds
 * afterwards. The work runs in a forked child that reports through a pipe, while the parent waits
 * for the first report, sleeps for a random time and kills it. The child's memory is lost with it,
 * so the parent restarts its own game from the folder before it looks at any value. One test
 * writes rising counts without pause and compares them with the last report. The other plays whole
 * changes through the screens and tallies, over many kills, how often a rule between the files was
 * broken.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "core/level_status.h"
#include "core/save_files.h"
#include "core/shared_records.h"
#include "shop/shopper.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

/// Saves ever higher counts, and reports each one once all of its files are written.
[[noreturn]] void saveUntilKilled(Game& game, int reports) {
    Globals& g = game.globals;
    // Counting goes on from the value that was loaded, so the counts keep rising from round to
    // round, and a value left from an earlier round can't pass for a new one.
    for (int count = g.videoAdNum_gems3_now + 1;; ++count) {
        g.game_MC_collectablesAll = g.game_MC_gemsAll = g.videoAdNum_gems3_now = count;
        JSON_ini_write(game);
        JSON_maps_add(game, "7", std::to_string(count), "0");
        JSON_vAd_write(game);
        JSON_ini_fechaUpdateEnLocal(game);
        // The report comes after all four writes, so a reported count is already in the files.
        // `_exit` skips the exit handlers and buffered output that the fork copied from the
        // parent. A failed save ends the child by itself, which the parent then notices as a death
        // without the signal.
        if (!g.pendingSaveError.empty() || write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

/// Runs `work` in another process, which reports through the pipe that it is given, and kills it
/// `microseconds` after its first report. Gives the last report.
int killAfterFirstReport(const std::function<void(int)>& work, int microseconds) {
    // Whatever the child wrote before it died stays in the pipe and is read after its death, so
    // the last report wins: with 5, 6 and 7 written, the result is 7. If no report came, the
    // result is 0 and an expectation has failed.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
        close(ends[0]);
        try {
            work(ends[1]);
        } catch (...) {
        }
        // Reached when `work` returns or throws. The child must not leave this function, or it
        // would run on through the parent's tests.
        _exit(1);
    }
    // With the parent's own write end open, `read` would never see the end of the pipe, and the
    // loop that drains it would hang.
    close(ends[1]);

    int report = 0;
    // Waiting here keeps the time for the fork and the first piece of work out of the delay.
    EXPECT_GT(read(ends[0], &report, sizeof report), 0);
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Fails when the child ended by itself, since the kill then hit no running work and the round
    // proves nothing.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(ends[0], &report, sizeof report) > 0) continue;
    close(ends[0]);
    return report;
}

/// The last count that a process reported before it was killed.
int killWhileSaving(Game& game, int microseconds) {
    // The child works on its copy of `game`; the parent's globals stay as they were.
    return killAfterFirstReport([&](int reports) { saveUntilKilled(game, reports); }, microseconds);
}

TEST(Saves, AProcessKilledWhileSavingLeavesTheOldValuesOrTheNew) {
    // mkdtemp replaces the six X's in place, so the string has to be writable.
    std::string folder = fs::temp_directory_path() / "ombrevale-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    Harness harness{Options{folder, "steam"}};
    harness.start();
    Random random;

    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const int saved = killWhileSaving(harness.game(), random.whole(0, 8000));
        // Loads what the child left on the disk, without which the values below would be those
        // from before the fork.
        harness.start();
        const Globals& g = harness.globals();
        // After a report of 41 a file may hold 41, or 42 if the kill came before 42 was reported.
        // The files may differ from one another by that one step, so each is tested alone, but the
        // two counts within the main save must agree.
        const auto isOldOrNew = [&](double count) { return count == saved || count == saved + 1; };
        EXPECT_TRUE(isOldOrNew(g.game_MC_collectablesAll)) << round;
        EXPECT_EQ(g.game_MC_gemsAll, g.game_MC_collectablesAll) << round;
        EXPECT_TRUE(isOldOrNew(g.videoAdNum_gems3_now)) << round;
        EXPECT_TRUE(isOldOrNew(std::stod(JSON_maps_getScore(harness.game(), "7")))) << round;
        EXPECT_TRUE(readChangeStamp(harness.game())) << round;
    }
    fs::remove_all(folder);
}

/// A change of several files, made by the player in `make` after `prepare` has led him to it.
struct Change {
    std::string name;
    std::function<void(Player&)> prepare;
    std::function<void(Player&)> make;
};

constexpr Amount startCoins = 2000;
// Together they cost 1725, so the 2000 coins at the start pay for all three shields.
constexpr Amount shieldPrices[] = {300, 650, 775};
const Save startSave{.coins = startCoins};

/// The rounds of each change that broke each rule.
struct Breaks {
    // Rounds in which the coins left and the price of the shields owned don't add up to the coins
    // at the start.
    int paidWithoutGoods = 0;
    // Rounds in which a level within the unlocked count has the status `locked`.
    int countAgainstStatuses = 0;
    // Rounds in which the saves moved on from `startSave` but the stamp is missing or no newer
    // than before.
    int lostToTheBackup = 0;
    // Rounds after which a temporary file of the saving was still in the folder.
    int leftovers = 0;
};

/// Starts the player again on the saves of `startSave`, stamped at the present.
double startAfresh(Player& player, const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator{folder}) fs::remove_all(entry.path());
    // The saves are written before the restart, which loads them. The stamp follows once the game
    // runs, and `value()` throws if it didn't reach the disk.
    writeSaves(player.machine.disk, startSave, player.game().now());
    player.restart();
    JSON_ini_fechaUpdateEnLocal(player.game());
    return readChangeStamp(player.game()).value();
}

/// Makes the change in another process, killed `microseconds` after it begins.
void killWhileChanging(Player& player, const Change& change, int microseconds) {
    killAfterFirstReport(
        [&](int reports) {
            // A minute on, so that a new stamp is seen to be newer.
            player.machine.passTime(60);
            // This report merely marks the beginning, so the kill can fall anywhere from the first
            // write onwards. Its value is ignored.
            const int ready = 0;
            if (write(reports, &ready, sizeof ready) < 0) return;
            // A child that is done waits for the signal, because returning would end it with
            // `_exit` and fail the check for SIGKILL.
            change.make(player);
            while (true) pause();
        },
        microseconds);
}

void judge(Player& player, const fs::path& folder, double startStamp, Breaks& breaks) {
    const Globals& g = player.globals();
    Amount owned = 0;
    for (const auto& [flag, price] : {std::pair{g.itemBuyed_shield_1, shieldPrices[0]},
                                      {g.itemBuyed_shield_2, shieldPrices[1]},
                                      {g.itemBuyed_shield_3, shieldPrices[2]}}) {
        if (flag) owned += price;
    }
    // The comparison is added as 0 or 1. With the first shield bought, 1700 coins and 300 for the
    // shield make 2000 and count as whole; 1700 coins without the shield count as a break.
    breaks.paidWithoutGoods += g.game_MC_collectablesAll + owned != startCoins;

    bool disagree = false;
    for (int level = 1; level <= g.game_unlockedLevels; ++level)
        disagree = disagree || MAP_statusString_getStatus(player.game(), level) == LevelStatus::locked;
    breaks.countAgainstStatuses += disagree;

    const bool progressed =
        g.game_MC_collectablesAll != startSave.coins || g.game_MC_gemsAll != startSave.gems ||
        g.game_unlockedLevels != startSave.levels || g.game_MC_shield != startSave.shield ||
        g.game_MC_lifePointsMax != startSave.hearts || g.game_MC_amulet != startSave.amulet;
    const auto stamp = readChangeStamp(player.game());
    // A round that was killed before anything landed has no progress and may keep its old stamp.
    // The stamp is dereferenced only after the test that there is one.
    breaks.lostToTheBackup += progressed && !(stamp && *stamp > startStamp);

    bool leftover = false;
    for (const auto& entry : fs::directory_iterator{folder}) {
        const std::string name = entry.path().filename().string();
        leftover = leftover || name.starts_with(".writing-") || name.starts_with(".commit");
    }
    breaks.leftovers += leftover;
}

TEST(Saves, AChangeOfSeveralFilesLandsWholeWhereverAKillFallsAndLeavesNothingBehind) {
    constexpr int kills = 120;
    const Change changes[] = {
        {"a purchase of three shields", [](Player& player) { player.open(rm_shop); },
         [](Player& player) {
             for (const int place : {0, 1, 2}) player.tap(mainButton(place));
         }},
        {"a finish and its panel",
         [](Player& player) {
             player.enterLevel(1);
             player.step();
         },
         [](Player& player) {
             player.globals().game_isLevelFinished = true;
             player.step(seconds(1) + 2);
         }},
        {"the gems for a rating, and their stamp",
         [](Player& player) {
             player.open(rm_mainMenu);
             player.tap("btn_rate");
         },
         [](Player& player) { player.confirm(); }},
    };

    std::string folder = fs::temp_directory_path() / "ombrevale-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    Player player{
        Launch{.save = startSave, .settings = {{"makerServer", "http://127.0.0.1:9/"}}, .data = folder}};
    Random random;
    for (const Change& change : changes) {
        startAfresh(player, folder);
        change.prepare(player);
        // One undisturbed run gives the length of the change, without its preparation, and the
        // random kills are spread over that length.
        const auto began = std::chrono::steady_clock::now();
        change.make(player);
        const auto span =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

        Breaks breaks;
        // Breaks are summed over all rounds before anything is expected, so a failure tells how
        // often a rule breaks and not just that it does.
        for (int round = 0; round < kills; ++round) {
            const double startStamp = startAfresh(player, folder);
            change.prepare(player);
            killWhileChanging(player, change, random.whole(0, static_cast<int>(span.count())));
            player.restart();
            judge(player, folder, startStamp, breaks);
        }
        EXPECT_EQ(breaks.paidWithoutGoods, 0) << "of " << kills << " kills during " << change.name;
        EXPECT_EQ(breaks.countAgainstStatuses, 0) << "of " << kills << " kills during " << change.name;
        EXPECT_EQ(breaks.lostToTheBackup, 0) << "of " << kills << " kills during " << change.name;
        EXPECT_EQ(breaks.leftovers, 0) << "of " << kills << " kills during " << change.name;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace omb
