#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/completion.h"

namespace omb {

struct Game;

/// The longest id, of an account or of a level, that the game takes from a server, in bytes: room for a hash
/// written out in full many times over. A level's id, escaped, still leaves the request for its map well
/// within the 8 KiB that web servers commonly take of a request's first line.
inline constexpr std::size_t longestId = 1 << 10;

/// Keys and their values, in the order in which they are signed.
using Message = std::vector<std::pair<std::string, std::string>>;

/// Posts "u=" and a JSON object to a servlet of the level service: the message, and under "h" the MD5 of its
/// keys and values followed by the salt. The service expects the body as it is, not URL-encoded. While its
/// address or the salt is empty, the service is not set, and the request fails on the next frame.
RequestId JSON_sendData(Game& game, std::string_view servlet, const Message& message);

}  // namespace omb
