#pragma once

#include <vector>

#include "gameplay/halos.h"
#include "ui/controller.h"

namespace omb {

struct gui_tokenCounter;

/// What the rules keep of one run of a level. The game room's controller is one of these.
struct LevelRun : Controller {
    static const ObjectType type;
    enum Alarm { gameOverAlarm = 1, levelCompleteAlarm, voteAlarm };

    int invulnerableCount = 0;
    std::vector<Handle<par_halo>> haloList;
    std::vector<Handle<par_haloLava>> lavaHaloList;

    /// The finish has been noticed and cheered.
    bool won = false;
    /// The finish has been paid for and recorded.
    bool settled = false;

    /// These stay empty without a screen.
    Handle<gui_tokenCounter> tokenHolder;
    Handle<gui_button> pauseBtn;
};

/// The run of the level being played.
LevelRun& levelRun(Game& game);

}  // namespace omb
