#pragma once

#include <vector>

#include "bake/sounds/score.h"

namespace omb {

/// The samples of a score, between -1 and 1 and the same on every run. An effect ends when its last tail has
/// died away. A loop is exactly as long as its score, and the tails that pass its end sound at its start.
std::vector<float> synthesise(const Score& score);

}  // namespace omb
