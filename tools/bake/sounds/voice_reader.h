#pragma once

#include "bake/sounds/score.h"
#include "bake/source.h"

namespace omb {

/// Reads what follows the name on a `voice` line: the wave, then any number of KEY=VALUE.
Voice readVoice(Words& words);

}  // namespace omb
