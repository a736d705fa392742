#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/save_files.h"
#include "core/shared_records.h"
#include "drive/harness.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

/// Saves ever higher counts, and reports each one once all of its files are written.
[[noreturn]] void saveUntilKilled(Game& game, int reports) {
    Globals& g = game.globals;
    for (int count = g.videoAdNum_gems3_now + 1;; ++count) {
        g.game_MC_collectablesAll = g.game_MC_gemsAll = g.videoAdNum_gems3_now = count;
        JSON_ini_write(game);
        JSON_maps_add(game, "7", std::to_string(count), "0");
        JSON_vAd_write(game);
        JSON_ini_fechaUpdateEnLocal(game);
        if (!g.pendingSaveError.empty() || write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

/// The last count that a process reported before it was killed.
int killWhileSaving(Game& game, int microseconds) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
        close(ends[0]);
        saveUntilKilled(game, ends[1]);
    }
    close(ends[1]);

    int count = 0;
    EXPECT_GT(read(ends[0], &count, sizeof count), 0);
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(ends[0], &count, sizeof count) > 0) continue;
    close(ends[0]);
    return count;
}

TEST(Saves, AProcessKilledWhileSavingLeavesTheOldValuesOrTheNew) {
    std::string folder = fs::temp_directory_path() / "ombrevale-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    Harness harness{Options{folder, "steam"}};
    harness.start();
    Random random;

    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const int saved = killWhileSaving(harness.game(), random.whole(0, 8000));
        harness.start();
        const Globals& g = harness.globals();
        const auto isOldOrNew = [&](double count) { return count == saved || count == saved + 1; };
        EXPECT_TRUE(isOldOrNew(g.game_MC_collectablesAll)) << round;
        EXPECT_EQ(g.game_MC_gemsAll, g.game_MC_collectablesAll) << round;
        EXPECT_TRUE(isOldOrNew(g.videoAdNum_gems3_now)) << round;
        EXPECT_TRUE(isOldOrNew(std::stod(JSON_maps_getScore(harness.game(), "7")))) << round;
        EXPECT_TRUE(readChangeStamp(harness.game())) << round;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace omb
