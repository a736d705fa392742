// A shared level's way from the download server into the game room, and what the level service hears of it.
// The level in question is always `sharedLevel_levelHarlID`.
#pragma once

#include <string_view>

#include "engine/completion.h"

namespace omb {

struct Game;

/// The alarm of `CONTROLLER` that is armed once a level is ready, and should run `SHARED_playLevel`.
inline constexpr int playLevelAlarm = 0;

RequestId requestSharedLevel(Game& game);

/// Whether the text has a size line, a start, and no more pieces than a shared level may.
bool isPlayableMap(std::string_view text);
/// Whether a download of the text would be taken whole, and play: what a share may send.
bool isDownloadableMap(std::string_view text);

/// Keeps a map that has passed `isPlayableMap`, records and reports the level's first play, and arms
/// `playLevelAlarm`. False, with none of that done, when the file cannot be written.
[[nodiscard]] bool SHARED_runSharedLevel(Game& game, std::string_view map);
void SHARED_playLevel(Game& game);

/// Sends "finished".
void SHARED_sharedLevelFinished(Game& game);

/// Neither a test play nor the developer's save mode; a shared level or not, as given.
void setSharedLevelMode(Game& game, bool shared);

}  // namespace omb
