// What the player has done with each shared level, kept as "BEST|VOTED" under the level's id.
// A query makes the file when there is none.
#pragma once

#include <string>

namespace omb {

struct Game;

/// Writes a file that holds only a placeholder record.
void JSON_maps_createFile(Game& game);
/// Adds the level's record, or replaces it.
void JSON_maps_add(Game& game, const std::string& levelId, const std::string& best, const std::string& voted);

/// The most coins taken in a finished run; "-1" when there was none, or there is no record.
std::string JSON_maps_getScore(Game& game, const std::string& levelId);
/// "0" or "1"; "-1" when there is no record.
std::string JSON_maps_getVoted(Game& game, const std::string& levelId);
/// "1" when there is a record, else "0".
std::string JSON_maps_getPlayed(Game& game, const std::string& levelId);

}  // namespace omb
