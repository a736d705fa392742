// Assets by name. A name that nothing bears gives null, after a message to the developer.
#pragma once

#include <string_view>

#include "engine/object_type.h"
#include "engine/room.h"

namespace omb {

const ObjectType* UTIL_getObjectByName(Game& game, std::string_view name);
const Sprite* UTIL_getSpriteByName(Game& game, std::string_view name);
/// The backgrounds are the pictures whose names start with "bck_".
const Sprite* UTIL_getBackgroundByName(Game& game, std::string_view name);
Room* UTIL_getRoomByName(Game& game, std::string_view name);

/// The picture in the file `folder` + `name` + ".png", until the room ends; null, and a line in the log,
/// without one.
const Sprite* UTIL_loadSpriteFromDisk(Game& game, std::string_view name, std::string_view folder);

}  // namespace omb
