/*
 * Moves state between the globals and the main save, the advert save and the change stamp. The two
 * saves share `create`, `write` and `read`, and a layout tells these which file and which keys to
 * use; the stamp is a map with a single key. Writes go through `storeSaveMap`, so inside an open
 * `SaveChange` they wait for its end. The start-up recovers an unfinished change first, then reads
 * the main save, then the advert save that may be rebuilt from it.
 */
#include "core/save_files.h"

#include "core/debug_log.h"
#include "core/game.h"
#include "core/level_status.h"
#include "core/save_keys.h"
#include "core/shared_records.h"
#include "core/util.h"
#include "engine/file_bounds.h"

namespace omb {
namespace {

constexpr const char* stampKey = "d";

using Create = void (*)(Game&);

// Empty for a missing map, a missing key or a text that is no number.
std::optional<double> stampIn(const std::optional<SaveMap>& map) {
    return map && map->contains(stampKey) ? asNumber(map->at(stampKey)) : std::nullopt;
}

void create(Game& game, const SaveLayout& layout, std::string_view operation) {
    debugLog(game, operation);
    storeSaveMap(game, game.globals.*layout.fileName, layout.store(game.globals));
}

/// A missing file is created by its own operation, which logs its own line.
void write(Game& game, const SaveLayout& layout, std::string_view operation, Create createFile) {
    // A file that is only staged counts as there, so a second write in one change raises no error.
    if (saveExists(game, game.globals.*layout.fileName)) return create(game, layout, operation);
    debugLog(game, operation);
    game.globals.pendingSaveError = "error1";
    createFile(game);
}

void read(Game& game, const SaveLayout& layout, std::string_view operation, Create createFile) {
    debugLog(game, operation);
    // Empty for a damaged file as well as a missing one. The loader has by then tried to set the
    // damaged one aside, so the defaults do not simply replace it.
    if (const auto map = loadSaveMap(game, game.globals.*layout.fileName)) {
        layout.restore(*map, game.globals);
    } else {
        game.globals.pendingSaveError = "error2";
        createFile(game);
    }
}

/// What the advert save would hold, as far as the main save tells.
void rebuildAdvertSave(Game& game) {
    Globals& g = game.globals;
    // Level 2 marks the first two shields as owned and the third as not.
    g.itemBuyed_shield_1 = g.game_MC_shield >= 1;
    g.itemBuyed_shield_2 = g.game_MC_shield >= 2;
    g.itemBuyed_shield_3 = g.game_MC_shield >= 3;
    g.itemBuyed_amulet_1 = g.game_MC_amulet >= 1;
    g.itemBuyed_amulet_2 = g.game_MC_amulet >= 2;
    g.itemBuyed_amulet_3 = g.game_MC_amulet >= 3;
    g.lvlSel_statusStringList = MAP_statusString_setToDefault(game);
    debugLog(game, "LEVEL STATUSES rebuilt: " + g.lvlSel_statusStringList);
}

}  // namespace

void JSON_ini_create(Game& game) {
    create(game, mainSave, "JSON_ini_create");
}

void JSON_ini_write(Game& game) {
    write(game, mainSave, "JSON_ini_write", JSON_ini_create);
}

void JSON_ini_read(Game& game) {
    read(game, mainSave, "JSON_ini_read", JSON_ini_create);
}

void JSON_vAd_create(Game& game) {
    create(game, advertSave, "JSON_vAd_create");
}

void JSON_vAd_write(Game& game) {
    write(game, advertSave, "JSON_vAd_write", JSON_vAd_create);
}

void JSON_vAd_read(Game& game) {
    read(game, advertSave, "JSON_vAd_read", JSON_vAd_create);
}

void JSON_ini_fechaUpdateEnLocal(Game& game) {
    debugLog(game, "JSON_ini_fechaUpdateEnLocal");
    const std::string& file = game.globals.json_flagFile;
    double stamp = UTIL_getTimeStamp(game.nowUtc());
    // Read as the store holds it, setting nothing aside: the write replaces it anyway.
    const auto current = readSaveBytes(game, file, FileBound::save);
    // With the clock at 100, a file at 105 and a backup at 103, the first pass gives 106 and the
    // second leaves it. A stamp equal to the clock also moves it on by one.
    for (const auto before : {stampIn(decodeSaveMap(current.value_or(""))), game.globals.backupStamp}) {
        if (before && *before >= stamp) stamp = *before + 1;
    }
    storeSaveMap(game, file, {{stampKey, stamp}});
}

std::optional<double> readChangeStamp(Game& game) {
    return stampIn(loadSaveMap(game, game.globals.json_flagFile));
}

std::optional<double> readSavedChangeStamp(Game& game) {
    return stampIn(loadSavedMap(game, game.globals.json_flagFile));
}

void loadOrCreateSaves(Game& game) {
    Globals& g = game.globals;
    // Each is tried before anything is changed, so that one the system will not read ends the game there.
    const std::pair<std::string, std::size_t> saves[] = {
        {g.json_iniFile, FileBound::save},
        {g.json_videoAds, FileBound::save},
        {g.json_flagFile, FileBound::save},
        {g.json_maps, FileBound::records},
    };
    // Called only for its exception: the content is dropped, and a missing or oversized file
    // passes.
    for (const auto& [file, most] : saves) readSaveBytes(game, file, most);
    game.platform.files.keepChangesTo({g.json_iniFile, g.json_videoAds, g.json_flagFile, g.json_maps});
    recoverSaves(game);

    const SaveChange change{game};
    // Asked before the load, which renames a damaged file away and would make it look missing.
    const bool isThere = saveExists(game, g.json_iniFile);
    g.game_veryFirstRun = !loadSaveMap(game, g.json_iniFile);
    if (g.game_veryFirstRun) {
        if (isThere) g.pendingSaveError = "error2";
        // An old stamp would pass the defaults off as newer than the player's backup.
        game.platform.files.remove(g.json_flagFile);
        JSON_ini_create(game);
    } else {
        JSON_ini_read(game);
        g.game_lastPlayed = g.game_unlockedLevels;
    }

    keepRecordsWithinBound(game);

    if (loadSaveMap(game, g.json_videoAds)) {
        JSON_vAd_read(game);
        return;
    }
    // Needs the shield and amulet levels that `JSON_ini_read` has just restored. A new player
    // keeps the defaults.
    if (!g.game_veryFirstRun) rebuildAdvertSave(game);
    JSON_vAd_create(game);
}

}  // namespace omb
