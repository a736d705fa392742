#include "core/shared_records.h"

#include "core/debug_log.h"
#include "core/save_map.h"
#include "core/util.h"

namespace omb {
namespace {

constexpr char separator = '|';

SaveMap newRecords() {
    return {{"id", "-1|0"}};
}

std::optional<std::string> findRecord(Game& game, const std::string& levelId, std::string_view query) {
    debugLog(game, query);
    const auto records = loadSaveMap(game, game.globals.json_maps, FileBound::records);
    if (!records) JSON_maps_createFile(game);
    if (!records || !records->contains(levelId)) return std::nullopt;
    return asText(records->at(levelId));
}

}  // namespace

void JSON_maps_createFile(Game& game) {
    debugLog(game, "JSON_maps_createFile");
    storeSaveMap(game, game.globals.json_maps, newRecords());
}

void JSON_maps_add(Game& game, const std::string& levelId, const std::string& best,
                   const std::string& voted) {
    SaveMap records = loadSaveMap(game, game.globals.json_maps, FileBound::records).value_or(newRecords());
    const bool isNew = records.insert_or_assign(levelId, best + separator + voted).second;
    debugLog(game, isNew ? "JSON_maps_add: new record" : "JSON_maps_add: record replaced");
    storeSaveMap(game, game.globals.json_maps, records);
}

std::string JSON_maps_getScore(Game& game, const std::string& levelId) {
    return UTIL_stringExtract(findRecord(game, levelId, "JSON_maps_getScore").value_or("-1"), separator, 0);
}

std::string JSON_maps_getVoted(Game& game, const std::string& levelId) {
    return UTIL_stringExtract(findRecord(game, levelId, "JSON_maps_getVoted").value_or("-1"), separator, 1);
}

std::string JSON_maps_getPlayed(Game& game, const std::string& levelId) {
    return findRecord(game, levelId, "JSON_maps_getPlayed") ? "1" : "0";
}

}  // namespace omb
