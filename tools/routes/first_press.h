// No level may be finished by the first press alone, whichever way he sets off and whenever.
#pragma once

#include "routes/rehearsal.h"

namespace omb {

/// A quick look at the calm level. False only when no seed and no timing can bring him to the door unaided.
bool mayFinishByItself(Rehearsal& calm);

/// Tries both keys at every frame of the traps' first cycles.
std::optional<Press> finishingFirstPress(Rehearsal& rehearsal);

}  // namespace omb
