// A level apart from its screen.
#pragma once

#include "gameplay/level_run.h"

namespace omb {

/// Makes a level of the pieces in the room: the scene, the knight, the enemies, the lights and the camera.
void setUpLevel(Game& game, LevelRun& run);
/// One frame of every rule, in the order on which the levels are built. Nothing once the level is finished.
void updateLevel(Game& game);

/// Runs a level with no screen, for tools. Create it in an empty room of the map's size, before the pieces,
/// so that its step comes before theirs; then load the map, call `setUpLevel`, and run frames.
struct BareLevel : LevelRun {
    static const ObjectType type;

    void create(Game& /*game*/) override {}
    void step(Game& game) override;
};

}  // namespace omb
