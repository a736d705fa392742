#pragma once

#include <string>
#include <string_view>

#include "bake/sounds/score.h"

namespace omb {

/// Reads the text of a score. Throws a SourceError that names `file` and the line of the first fault.
Score readScore(const std::string& file, std::string_view text);

}  // namespace omb
