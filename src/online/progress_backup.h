// The level service keeps a copy of each account's progress. At every login the newer side wins, whole.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace omb {

struct Game;

/// Given the answer to "play", either adopts its backup or sends the local progress. With equal stamps the
/// service wins. A backup that would win but is damaged changes nothing on either side.
void JSON_server_receiveData(Game& game, const nlohmann::json& answer);

/// Copies the backup into the globals; false, with nothing changed, unless each value is a number in its
/// range.
bool JSON_server_saveData(Game& game, const nlohmann::json& answer);

/// Sends the local progress as "save", unless there is no account.
void JSON_server_sendData(Game& game);

}  // namespace omb
