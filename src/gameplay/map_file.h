// A map is text: "#ROOM_SIZE,WIDTH,HEIGHT," and then "#NAME,X,Y," for each piece, in pixels. Every field ends
// in a comma, and what follows a line's last comma is ignored. Maps come from strangers, so a reader expects
// anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/object_type.h"

namespace omb {

struct Game;

/// The longest that a side of a level may be.
inline constexpr int largestMapSide = 65'536;

/// Every moving piece of a pile tests every other in each frame, so a pile of thousands would take many
/// seconds a frame. The editors put one in a cell.
inline constexpr int mostMoversInCell = 8;

struct MapPiece {
    const ObjectType* type = nullptr;
    Vec2 position;
};

struct MapContents {
    /// In the order of the lines.
    std::vector<MapPiece> pieces;
    /// How many lines name something that is no piece, and the first such name.
    int strangers = 0;
    std::string firstStranger;
};

/// The size in the first line. Nothing, which makes the map unreadable, when a side is missing, is not
/// positive or is longer than `largestMapSide`.
std::optional<Size> parseMapSize(std::string_view text);
/// Skips size lines, lines with too few fields, and those whose position is not a finite number.
MapContents parseMapPieces(std::string_view text);
std::string mapText(Size size, std::span<const MapPiece> pieces);

/// Writes a map unless it is too large for a read to take, which counts as a failed write.
[[nodiscard]] bool writeMapFile(Game& game, std::string_view file, std::string_view text);

/// The pieces of a file, after one message to the developer if it names anything else. None without the file.
std::vector<MapPiece> readMapPieces(Game& game, std::string_view file);

/// Nothing, after a message to the developer, when the file is missing or unreadable.
std::optional<Size> MAP_getSize(Game& game, std::string_view file);
/// Creates the pieces of the file in the current room, each at its depth, but no more than `mostMoversInCell`
/// moving ones in a cell.
void MAP_loadMap(Game& game, std::string_view file);
/// Writes the pieces of the current room to a map that bears the room's name.
void MAP_autoExportMap(Game& game);

/// The depth at which a level draws a type.
int MAP_setObjDepth(const ObjectType& type);
int MAP_setObjDepth_fromMap(const Instance& instance, int depth);
/// Gives every instance the depth of its type.
void MAP_updateDepths(Game& game);

}  // namespace omb
