#pragma once

#include <string>
#include <string_view>

#include "bake/levels/level_source.h"
#include "routes/run.h"

namespace omb {

/// What docs/levels.md says of a level.
struct Measures {
    double seconds = 0;
    int presses = 0;
    int stretch = 0;
    int worth = 0;
};

/// From a level's two recorded runs. Throws if either does not finish.
Measures measure(const BakedLevel& level, const RecordedRun& finish, const RecordedRun& perfect);

/// The page with the last four columns of that level's row rewritten. Throws if it has no such row.
std::string withMeasures(std::string page, int level, const Measures& measures);

}  // namespace omb
