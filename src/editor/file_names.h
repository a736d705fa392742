// Names that the player types become names of files, among the game's own.
#pragma once

#include <string>
#include <string_view>

namespace omb {

struct Game;

inline constexpr std::string_view mapExtension = ".map";

/// False for a name that leads out of the working directory or into a folder, or that would replace or hide a
/// file that the game needs: a save, the settings, the editors' working files, a built-in level or anything
/// else that is installed, or one of the files that keep the saves whole. The editors' own two files are
/// refused too, since the editors write over them.
bool isSafeLevelFile(Game& game, std::string_view file);

/// The name of a map, changed as little as will make it safe.
std::string safeLevelFile(Game& game, std::string_view file);

}  // namespace omb
