// Weeds out, while a search is still under way, the routes whose presses leave a person no leeway.
#pragma once

#include "routes/rehearsal.h"

namespace omb {

/// One stride of a route that is being searched.
struct Step {
    Moment moment;
    const Step* from = nullptr;
    /// What was pressed in its first frame.
    Choice choice;
    /// The presses up to this frame are known to have their leeway.
    int provenUntil = 0;
    int stage = 0;
    int cost = 0;
    int distance = 0;

    Presses pressesAfter(int frame) const;
    /// Zero when there are none.
    Hash unprovenPresses() const;
};

struct Leeway {
    /// In frames.
    int stretch = 1;
    /// How many pixels ahead or behind he may be, and still count as on the same route.
    int drift = 0;
};

/// Once he is back on his feet, tries each unproven press earlier and later, to see whether he would be in
/// much the same place by now. False when one cannot work over the stretch; `provenUntil` moves past
/// those that do. It leaves the rehearsal at any moment.
bool proveLeeway(Rehearsal& rehearsal, Step& step, Leeway leeway);

}  // namespace omb
