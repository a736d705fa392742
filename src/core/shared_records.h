// What the player has done with each shared level, kept as "BEST|VOTED" under the level's id.
// A query makes the file when there is none.
//
// The records stand in the file from the oldest to the newest: a record that is stored goes to the end. When
// the file would pass `keptRecordBytes`, the oldest records go, so that its size and the time that a store
// takes stay bounded however many levels are played. A file from before, in the order of its ids, is read
// whole, and its order counts as its age.
#pragma once

#include <string>

#include "core/save_map.h"

namespace omb {

struct Game;

/// Some 15,000 records of ids written as 128 hex letters, 2,000 of the longest ids taken, and far more of
/// short ones. A store at this size takes about a third of a frame; one at the bound of what is read would
/// take several frames.
inline constexpr std::size_t keptRecordBytes = 2 << 20;
static_assert(keptRecordBytes <= FileBound::records);

/// The records as last read or stored, so that a query need not unpack again a file that has not changed.
struct KnownRecords {
    std::string bytes;
    SaveEntries entries;
};

/// Writes a file that holds only a placeholder record.
void JSON_maps_createFile(Game& game);
/// Adds the level's record, or replaces it, as the newest.
void JSON_maps_add(Game& game, const std::string& levelId, const std::string& best, const std::string& voted);

/// Cuts a file that an earlier build let grow past `keptRecordBytes` down to its newest records, as the start
/// reads the saves, so that no frame of play pays for reading and cutting it. A missing file stays missing.
void keepRecordsWithinBound(Game& game);

/// The most coins taken in a finished run; "-1" when there was none, or there is no record.
std::string JSON_maps_getScore(Game& game, const std::string& levelId);
/// "0" or "1"; "-1" when there is no record.
std::string JSON_maps_getVoted(Game& game, const std::string& levelId);
/// "1" when there is a record, else "0".
std::string JSON_maps_getPlayed(Game& game, const std::string& levelId);

}  // namespace omb
