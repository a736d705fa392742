/*
 * Finds the current run through the global controller, and throws if that is no `LevelRun`.
 */
#include "gameplay/level_run.h"

#include "core/game.h"

namespace omb {

const ObjectType LevelRun::type{"par_levelRun"};

LevelRun& levelRun(Game& game) {
    auto* run = game.globals.CONTROLLER->as<LevelRun>();
    if (!run) throw std::logic_error("no level is being played");
    return *run;
}

}  // namespace omb
