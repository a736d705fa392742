#pragma once

#include "platform/screenshot.h"
#include "routes/prover.h"

namespace omb {

/// The whole level as the game draws it at its start, with its columns and rows numbered, as a PNG. The
/// finish run is a yellow line, with J for a jump, D for a dash and the stretch of each, in red where it is
/// too narrow. The perfect run is a thin blue line with a dot for each press. A cross ends a run that does
/// not finish.
std::string portrait(Screenshot& camera, const LevelMap& level, const ProvenRun& finish,
                     const ProvenRun& perfect);

}  // namespace omb
