#include "editor/file_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/game.h"
#include "core/locale.h"
#include "editor/level_files.h"
#include "gameplay/level_names.h"

namespace omb {
namespace {

/// Some file systems take "A" and "a" for one name.
char folded(unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
}

bool isSameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, folded, folded);
}

/// The files that keep the saves whole, in small letters or capitals: such a name in small letters is one
/// of theirs too.
bool isFilesOwn(Files& files, std::string_view name) {
    std::string small{name};
    std::ranges::transform(small, small.begin(), folded);
    return files.isOwnName(small);
}

/// These are kept free even while there is no such file. The editors write over their own two whenever they
/// are left or a level is downloaded.
bool isReserved(const Game& game, std::string_view name) {
    const Globals& g = game.globals;
    std::vector<std::string> reserved{g.json_iniFile, g.json_videoAds,        g.json_flagFile,
                                      g.json_maps,    g.ini_iniFile,          "settings.json",
                                      "player.id",    g.editor_testLevelName, g.editor_toShareLevelName};
    for (const std::string_view language : languages)
        reserved.push_back(fmt::format("locale_{}.hrl", language));
    for (int level = 1; level <= g.game_levelsTotal; ++level) reserved.push_back(levelMapFile(game, level));
    return std::ranges::any_of(reserved, [&](const std::string& each) { return isSameName(each, name); });
}

}  // namespace

bool isSafeLevelFile(Game& game, std::string_view file) {
    Files& files = game.platform.files;
    // A folder made for a level could stand in the way of a file that the game keeps, and one that is there
    // could be a link to anywhere.
    if (!isContainedName(file) || file.find('/') != std::string_view::npos) return false;
    if (isReserved(game, file) || isFilesOwn(files, file) || files.isInstalled(file)) return false;
    // The settings may go by any name.
    return file.ends_with(mapExtension) || !files.exists(file) || isMapFile(game, file);
}

std::string safeLevelFile(Game& game, std::string_view file) {
    std::string name{file};
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; }, '_');
    if (!isSafeLevelFile(game, name)) name.insert(0, "_");
    return name;
}

}  // namespace omb
