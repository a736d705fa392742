// The order in which a perfect run heads for the prizes. Each is a way: it holds the key, and ends at the
// door.
#pragma once

#include <set>
#include <vector>

#include "routes/search.h"

namespace omb {

/// Each prize where the guide, a run through the level, first comes nearest to it.
std::vector<int> orderAlong(Rehearsal& rehearsal, const Survey& survey, const Route& guide,
                            std::vector<int> prizes);

/// With runs of goals moved to wherever that clearly shortens the way.
std::vector<int> shortened(const Survey& survey, std::vector<int> way);

/// With the goal at which a search got stuck, and those close behind it, moved to the best place well before,
/// where less of the level is used up. `tried` keeps the same move from being made twice.
std::vector<int> broughtForward(const Survey& survey, std::vector<int> way, int stuck,
                                std::set<std::pair<int, int>>& tried);

}  // namespace omb
