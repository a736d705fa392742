#pragma once

#include "server/level_service.h"

namespace omb {

/// Shares a few small levels that can be finished, with votes enough to tell the list orders apart.
void addSampleLevels(LevelService& service);

}  // namespace omb
