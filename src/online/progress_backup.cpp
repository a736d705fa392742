#include "online/progress_backup.h"

#include "core/game.h"
#include "core/json.h"
#include "core/level_status.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/signed_request.h"
#include "engine/text.h"
#include "online/account_link.h"

namespace omb {
namespace {

constexpr int bestItem = 3;

/// Marks every unlocked level as finished, and leaves the perfect marks.
void raiseStatuses(Game& game) {
    const std::string statuses = MAP_statusString_setToDefault(game);
    for (int level = 1; level <= std::ssize(statuses); ++level) {
        MAP_statusString_setStatus(game, level, static_cast<LevelStatus>(statuses[level - 1]));
    }
}

bool isLocalProgressAhead(const nlohmann::json& answer, std::optional<double> localStamp) {
    const auto hearts = numberMember(answer, "he");
    if (!localStamp) return hearts && *hearts <= 0;
    const auto backupStamp = numberMember(answer, "d");
    return hearts == 0 || (backupStamp && *localStamp > *backupStamp);
}

}  // namespace

void JSON_server_receiveData(Game& game, const nlohmann::json& answer) {
    const auto localStamp = readChangeStamp(game);
    if (isLocalProgressAhead(answer, localStamp)) {
        JSON_server_sendData(game);
    } else if (JSON_server_saveData(game, answer)) {
        const SaveChange change{game};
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
    if (!(coins && gems && levels && shield && hearts && amulet && stamp)) return false;

    g.game_MC_collectablesAll = *coins;
    g.game_MC_gemsAll = *gems;
    if (std::exchange(g.game_unlockedLevels, *levels) < *levels) raiseStatuses(game);
    g.game_MC_shield = *shield;
    g.game_MC_lifePointsMax = *hearts;
    g.game_MC_amulet = *amulet;
    return true;
}

void JSON_server_sendData(Game& game) {
    const std::string account = accountId(game);
    if (account.empty()) return;

    const Globals& g = game.globals;
    JSON_sendData(game, "save",
                  {{"p", account},
                   {"sh", numberText(g.game_MC_shield)},
                   {"am", numberText(g.game_MC_amulet)},
                   {"he", numberText(g.game_MC_lifePointsMax)},
                   {"co", numberText(g.game_MC_collectablesAll)},
                   {"ge", numberText(g.game_MC_gemsAll)},
                   {"le", numberText(g.game_unlockedLevels)},
                   {"d", numberText(readChangeStamp(game).value_or(0))}});
}

}  // namespace omb
