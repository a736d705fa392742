// A fire trap's shots live until they meet a wall, so a wide open level full of fire traps holds hundreds of
// shots for each trap. Once a level holds many, those far from the view and from the knight are no instances:
// their trap keeps them as numbers, from which their places follow. Far away a shot can meet only what is
// solid, and of a run of shots with nothing solid between them only the foremost can meet a wall that stands
// still, so a frame costs a test or two for each run, however long it is. A falling block that comes between
// the shots of a run ends those that it meets and parts the run. Shots that come near are instances again.
#pragma once

namespace omb {

struct Game;
struct par_trapFire;

/// Makes the trap's next shot: an instance, or in a level crowded with shots and far away, a number.
void makeFireShot(Game& game, par_trapFire& trap);
/// Moves the far shots and ends, each with its burst, those that meet something solid or a room's edge. Then
/// makes instances of those that have come near and, in a crowded level, numbers of those that have gone far.
/// Runs right after the instances of shots have moved, in the same frames as the traps count.
void updateFarShots(Game& game);

}  // namespace omb
