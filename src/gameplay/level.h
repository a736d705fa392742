// A level apart from its screen. To play one without: create a `LevelRun` in a room of the map's size, load
// the map, call `setUpLevel`, and then `updateLevel` once a frame, before the pieces' own steps.
#pragma once

#include "gameplay/level_run.h"

namespace omb {

/// Makes a level of the pieces in the room: the scene, the knight, the enemies, the lights and the camera.
void setUpLevel(Game& game, LevelRun& run);
/// One frame of every rule, in the order on which the levels are built. Nothing once the level is finished.
void updateLevel(Game& game);

}  // namespace omb
