// The level being edited is made of live pieces, which stand in the editor room to the right of the panel.
#pragma once

#include <vector>

#include "engine/instance.h"

namespace omb {

/// The three layers of the canvas. Nothing else in an editor room may have one of these depths.
namespace Depth {
inline constexpr int tileLayer = -11;
inline constexpr int objectLayer = -12;
inline constexpr int pickupLayer = -13;
}  // namespace Depth

/// Where the canvas starts in the room.
Vec2 canvasOrigin(const Game& game);
Size canvasSize(Game& game);
/// Unlike `pixelAt` it never rounds up, so that the pixel is in the same cell as the point.
Box pixelUnder(Vec2 point);
/// The top-left corner of the cell in which a point of the room lies.
Vec2 cellAt(const Game& game, Vec2 point);

/// In creation order.
std::vector<Instance*> placedPieces(Game& game);
/// The first placed pieces, up to `most`, whose shape at its place of rest lies under the point.
std::vector<Instance*> placedPiecesAt(Game& game, Vec2 point, std::size_t most);

/// The layer of a type: backdrops have no parent, and coins and keys lie over everything else.
int EDITOR_setTileDepth(const ObjectType& type);
/// A piece of the tile layer gives way only to another; any other piece gives way to all.
bool EDITOR_isTileDeleteable(const Instance& oldPiece, const Instance& newPiece);

/// Creates a piece on its layer, in its type's own shape, as a map file brings it.
Instance& placePiece(Game& game, const ObjectType& type, Vec2 position);
/// Puts a piece in the cell at the point, in place of those of `found` that give way to it. With no type it
/// only erases them. A painted piece's shape is its whole cell, also for spikes and lava.
void changeCell(Game& game, Vec2 point, const ObjectType* type, const std::vector<Instance*>& found);

void EDITOR_mapClear(Game& game);
/// Leaves one piece of each type at each place.
void EDITOR_purgeLevel(Game& game);
/// From the canvas's origin to the far edges of the pieces; one cell when there are none.
Size EDITOR_getMapLimits(Game& game);

/// The level has to be finished in a test play again before it can be shared.
void forgetTestPlay(Game& game);

}  // namespace omb
