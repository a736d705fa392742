/*
 * Settles which side's progress counts when the service answers, and sends the local side when it
 * is the one to keep. The change stamps decide: JSON_server_receiveData compares them, then either
 * sends through sendableProgress or adopts the backup through JSON_server_saveData. Both ways end
 * by noting the stamp in `backupStamp`. JSON_server_sendData takes the same sending path without
 * comparing anything.
 */
#include "online/progress_backup.h"

#include "core/debug_log.h"
#include "core/game.h"
#include "core/json.h"
#include "core/level_status.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/save_keys.h"
#include "core/signed_request.h"
#include "engine/text.h"
#include "online/account_link.h"

namespace omb {
namespace {

constexpr int bestItem = 3;

/// What "save" carries.
struct Progress {
    // progressOf fills these by position. They share one type, so a changed order would still
    // compile and would send values under the wrong keys.
    double shield, amulet, hearts, coins, gems, levels;
    std::optional<double> stamp;
};

Progress progressOf(const Globals& g, std::optional<double> stamp) {
    return {static_cast<double>(g.game_MC_shield),
            static_cast<double>(g.game_MC_amulet),
            static_cast<double>(g.game_MC_lifePointsMax),
            g.game_MC_collectablesAll,
            g.game_MC_gemsAll,
            static_cast<double>(g.game_unlockedLevels),
            stamp};
}

/// Marks every unlocked level as finished, and leaves the perfect marks.
void raiseStatuses(Game& game) {
    const std::string statuses = MAP_statusString_setToDefault(game);
    // Levels count from 1 and the string from 0, so level 1 takes its status from index 0.
    for (int level = 1; level <= std::ssize(statuses); ++level) {
        MAP_statusString_setStatus(game, level, static_cast<LevelStatus>(statuses[level - 1]));
    }
}

// A backup with 0 hearts counts as empty and loses even to a game without a stamp. Otherwise the
// local stamp must be strictly greater: 20 beats 15, but 15 against 15 leaves the backup ahead. A
// missing "d" also returns false when there are hearts, and JSON_server_saveData then refuses the
// answer.
bool isLocalProgressAhead(const nlohmann::json& answer, std::optional<double> localStamp) {
    const auto hearts = numberMember(answer, "he");
    if (!localStamp) return hearts && *hearts <= 0;
    const auto backupStamp = numberMember(answer, "d");
    return hearts == 0 || (backupStamp && *localStamp > *backupStamp);
}

void send(Game& game, const Progress& progress) {
    const std::string account = accountId(game);
    if (account.empty()) return;

    // Progress without a stamp goes out as 0, so any later local stamp above 0 is ahead of it.
    const double stamp = progress.stamp.value_or(0);
    JSON_sendData(game, "save",
                  {{"p", account},
                   {"sh", numberText(progress.shield)},
                   {"am", numberText(progress.amulet)},
                   {"he", numberText(progress.hearts)},
                   {"co", numberText(progress.coins)},
                   {"ge", numberText(progress.gems)},
                   {"le", numberText(progress.levels)},
                   {"d", numberText(stamp)}});
    game.globals.backupStamp = stamp;
}

/// The progress that may leave the machine: the game's own, or while a change waits for the disk, which may
/// yet lose it, what the disk holds; nothing when that cannot be read.
std::optional<Progress> sendableProgress(Game& game) {
    if (game.stagedSaves.empty()) return progressOf(game.globals, readChangeStamp(game));
    const auto saved = loadSavedMap(game, game.globals.json_iniFile);
    if (!saved) return std::nullopt;
    // A key that the file lacks counts as it would at the next start.
    Globals onDisk;
    mainSave.restore(*saved, onDisk);
    // The stamp comes from the disk like the values, so that older values never travel under the
    // stamp of the waiting change.
    return progressOf(onDisk, readSavedChangeStamp(game));
}

}  // namespace

void JSON_server_receiveData(Game& game, const nlohmann::json& answer) {
    const auto localStamp = readChangeStamp(game);
    if (isLocalProgressAhead(answer, localStamp)) {
        // Without the change that waits, the disk may hold nothing newer than the backup.
        const auto progress = sendableProgress(game);
        // The second comparison uses the stamp of what would really be sent. If the waiting change
        // has stamp 20, the disk 10 and the backup 15, the first test passes, this one fails, and
        // the newer backup is not overwritten.
        if (progress && isLocalProgressAhead(answer, progress->stamp)) {
            send(game, *progress);
        } else {
            debugLog(game, "SAVE: the progress backup waits for the next link");
        }
    } else if (JSON_server_saveData(game, answer)) {
        const SaveChange change{game};
        game.globals.backupStamp = numberMember(answer, "d");
        JSON_ini_write(game);
        JSON_vAd_write(game);
        if (localStamp) JSON_ini_fechaUpdateEnLocal(game);
    }
}

bool JSON_server_saveData(Game& game, const nlohmann::json& answer) {
    Globals& g = game.globals;
    const auto coins = numberMemberIn(answer, "co", 0, largestAmount);
    const auto gems = numberMemberIn(answer, "ge", 0, largestAmount);
    const auto levels = wholeMemberIn(answer, "le", 1, g.game_levelsTotal);
    const auto shield = wholeMemberIn(answer, "sh", 0, bestItem);
    const auto hearts = wholeMemberIn(answer, "he", 1, mostHearts);
    const auto amulet = wholeMemberIn(answer, "am", 0, bestItem);
    const auto stamp = numberMemberIn(answer, "d", 0, largestAmount);
    // Every value is read and checked before the first global is written, so one bad value cannot
    // leave a mixture of two saves.
    if (!(coins && gems && levels && shield && hearts && amulet && stamp)) return false;

    g.game_MC_collectablesAll = *coins;
    g.game_MC_gemsAll = *gems;
    // The new count is stored first and the old one compared with it: going from 5 to 8 raises the
    // statuses, going from 8 to 5 leaves them alone.
    if (std::exchange(g.game_unlockedLevels, *levels) < *levels) raiseStatuses(game);
    g.game_MC_shield = *shield;
    g.game_MC_lifePointsMax = *hearts;
    g.game_MC_amulet = *amulet;
    return true;
}

void JSON_server_sendData(Game& game) {
    if (const auto progress = sendableProgress(game)) send(game, *progress);
}

}  // namespace omb
