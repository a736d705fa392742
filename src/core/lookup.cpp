/*
 * Finds pictures, object types and rooms by name and reports the names it cannot find. The by-name
 * lookups pass their result, null included, through `reportIfMissing`, which only adds the
 * message, so the caller still has to deal with null. Pictures can also come from a file, decoded
 * and handed to the game.
 */
#include "core/lookup.h"

#include <fmt/core.h>

#include <algorithm>

#include "assets/pictures.h"
#include "core/game.h"
#include "core/util.h"

namespace omb {
namespace {

template <class Asset>
Asset* reportIfMissing(Game& game, Asset* asset, std::string_view lookup, std::string_view noun,
                       std::string_view name) {
    if (!asset)
        game.platform.host.showMessage(
            fmt::format("ERROR: {}() -> {} [{}] do not exist.", lookup, noun, name));
    return asset;
}

template <class Assets>
auto findNamed(const Assets& assets, std::string_view name) {
    const auto found = std::ranges::find(assets, name, [](const auto* asset) { return asset->name; });
    return found == assets.end() ? nullptr : *found;
}

}  // namespace

const ObjectType* UTIL_getObjectByName(Game& game, std::string_view name) {
    return reportIfMissing(game, findNamed(game.objectTypes, name), "UTIL_getObjectByName", "object", name);
}

const Sprite* UTIL_getSpriteByName(Game& game, std::string_view name) {
    return reportIfMissing(game, findNamed(allSprites(), name), "UTIL_getSpriteByName", "object", name);
}

const Sprite* UTIL_getBackgroundByName(Game& game, std::string_view name) {
    // A picture without the prefix is reported as missing here even if it exists.
    const Sprite* found = name.starts_with("bck_") ? findNamed(allSprites(), name) : nullptr;
    return reportIfMissing(game, found, "UTIL_getBackgroundByName", "object", name);
}

Room* UTIL_getRoomByName(Game& game, std::string_view name) {
    return reportIfMissing(game, game.findRoom(name), "UTIL_getRoomByName", "room", name);
}

const Sprite* UTIL_loadSpriteFromDisk(Game& game, std::string_view name, std::string_view folder) {
    // Nothing is put between the parts, so `folder` has to end with its own separator.
    const auto bytes = game.platform.files.read(fmt::format("{}{}{}.png", UTIL_getWorkingDir(), folder, name),
                                                FileBound::picture);
    // A file that cannot be read and one that cannot be decoded both end in the log line below.
    if (auto image = bytes ? game.platform.codec.decode(*bytes) : nullptr)
        return game.addPicture(std::move(image));
    game.platform.host.log(fmt::format("ERROR: image [{}] not found.", name));
    return nullptr;
}

}  // namespace omb
