// A tile with sixteen frames has a rim at each side where it joins no neighbour. Solid tiles join solid
// tiles; backdrops join those, and the backdrops that fill their cell; both join the level's border. A tile
// with sixty-four frames has those sixteen for each cell of a two-by-two pattern.
#pragma once

#include "engine/geometry.h"

namespace omb {

struct Game;

/// Chooses the frame of every tile in the room. The level reaches from x = `left` to the room's far edges.
void joinTileEdges(Game& game, int left = 0);
/// The same for the tiles in and beside the cell with that top-left corner, after the cell has changed.
void joinTileEdgesAround(Game& game, Vec2 cell, int left = 0);

}  // namespace omb
