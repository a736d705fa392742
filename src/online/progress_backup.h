// The level service keeps a copy of each account's progress. At every login the newer side wins, whole.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace omb {

struct Game;

/// Given the answer to "play", either adopts its backup or sends the local progress. With equal stamps the
/// service wins. A backup that would win but is damaged changes nothing on either side. While a change waits
/// for the disk, only what the disk holds is sent, and only when that is ahead too; otherwise the backup
/// waits for the next link.
void JSON_server_receiveData(Game& game, const nlohmann::json& answer);

/// Copies the backup into the globals; false, with nothing changed, unless each value is a number in its
/// range.
bool JSON_server_saveData(Game& game, const nlohmann::json& answer);

/// Sends the local progress as "save", unless there is no account; while a change waits for the disk, what
/// the disk holds, unless it cannot be read.
void JSON_server_sendData(Game& game);

}  // namespace omb
