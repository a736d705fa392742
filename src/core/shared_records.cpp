/*
 * Keeps one text record per level in a save file, with a decoded copy in `game.knownRecords`.
 * Queries and updates read the file's bytes first and decode them only when they differ from the
 * copy's. Updates take the entries out of the copy, change them, trim the oldest and store the
 * result, which fills the copy again. The order of the entries is their age, so it has to survive
 * every step.
 */
#include "core/shared_records.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug_log.h"
#include "core/game.h"
#include "core/util.h"

namespace omb {
namespace {

constexpr char separator = '|';

SaveEntries newRecords() {
    return {{"id", std::string{"-1|0"}}};
}

/// Null when there is no file, or a damaged one, which is set aside.
const SaveEntries* loadRecords(Game& game) {
    const std::string& file = game.globals.json_maps;
    // The bytes are read on each call, so a file that changed elsewhere is noticed; what a match
    // saves is the decoding.
    KnownRecords& known = game.knownRecords;
    std::optional<std::string> bytes = readSaveBytes(game, file, FileBound::records);
    if (!bytes) return nullptr;
    // No file that decodes is empty.
    if (known.bytes.empty() || *bytes != known.bytes) {
        std::optional<SaveEntries> entries = decodeSaveEntries(*bytes);
        if (!entries) {
            setAside(game, file);
            return nullptr;
        }
        known = {std::move(*bytes), std::move(*entries)};
    }
    return &known.entries;
}

std::optional<std::string> findRecord(Game& game, const std::string& levelId, std::string_view query) {
    debugLog(game, query);
    const SaveEntries* records = loadRecords(game);
    if (!records) {
        JSON_maps_createFile(game);
        return std::nullopt;
    }
    // A linear search from the front, so of two entries with the same key the first counts.
    const auto found = std::ranges::find(*records, levelId, &SaveEntry::first);
    if (found == records->end()) return std::nullopt;
    return asText(found->second);
}

std::size_t fileSizeOf(const SaveEntries& records) {
    std::size_t size = emptySaveSize;
    for (const SaveEntry& record : records) size += encodedSize(record);
    return size;
}

/// Drops the oldest records until the file is no larger than the game keeps. The newest stays.
std::size_t dropOldest(SaveEntries& records) {
    std::size_t size = fileSizeOf(records);
    // The test `dropped + 1` leaves one record even if that one alone is too large, and also holds
    // for an empty list. Of three records at most two go. They are counted first and erased in one
    // step, so the rest move once.
    std::size_t dropped = 0;
    while (size > keptRecordBytes && dropped + 1 < records.size()) size -= encodedSize(records[dropped++]);
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

void store(Game& game, SaveEntries records) {
    std::string bytes = encodeSaveEntries(records);
    // Passes a copy, since the same bytes are kept below for the next load to compare with.
    storeSaveBytes(game, game.globals.json_maps, bytes);
    game.knownRecords = {std::move(bytes), std::move(records)};
}

}  // namespace

void JSON_maps_createFile(Game& game) {
    debugLog(game, "JSON_maps_createFile");
    store(game, newRecords());
}

void JSON_maps_add(Game& game, const std::string& levelId, const std::string& best,
                   const std::string& voted) {
    // What is known is replaced by what is stored, so it gives its entries up.
    SaveEntries records = loadRecords(game) ? std::move(game.knownRecords.entries) : newRecords();
    // The entries have been moved out, so the bytes must go too; otherwise a later load could
    // match them and return an emptied list.
    game.knownRecords = {};
    // Removing the old record before the new one is appended moves a replayed level to the newest
    // end.
    const bool isNew =
        std::erase_if(records, [&](const SaveEntry& record) { return record.first == levelId; }) == 0;
    records.emplace_back(levelId, best + separator + voted);
    debugLog(game, isNew ? "JSON_maps_add: new record" : "JSON_maps_add: record replaced");
    // Trimming comes after the append, so the record just added is last and cannot be dropped.
    if (const std::size_t dropped = dropOldest(records); dropped > 0)
        debugLog(game, fmt::format("JSON_maps_add: the {} oldest records make room", dropped));
    store(game, std::move(records));
}

void keepRecordsWithinBound(Game& game) {
    // The order of the tests matters: loadRecords fills `knownRecords`, which the size is then
    // taken from.
    if (!saveExists(game, game.globals.json_maps) || !loadRecords(game) ||
        fileSizeOf(game.knownRecords.entries) <= keptRecordBytes)
        return;
    SaveEntries records = std::move(game.knownRecords.entries);
    game.knownRecords = {};
    const std::size_t dropped = dropOldest(records);
    debugLog(game, fmt::format("SHARED RECORDS: the {} oldest records make room", dropped));
    store(game, std::move(records));
}

std::string JSON_maps_getScore(Game& game, const std::string& levelId) {
    return UTIL_stringExtract(findRecord(game, levelId, "JSON_maps_getScore").value_or("-1"), separator, 0);
}

// The fallback "-1" has a single field, and UTIL_stringExtract gives the last field when `n` is
// too high, so field 1 is "-1" as well.
std::string JSON_maps_getVoted(Game& game, const std::string& levelId) {
    return UTIL_stringExtract(findRecord(game, levelId, "JSON_maps_getVoted").value_or("-1"), separator, 1);
}

std::string JSON_maps_getPlayed(Game& game, const std::string& levelId) {
    return findRecord(game, levelId, "JSON_maps_getPlayed") ? "1" : "0";
}

}  // namespace omb
