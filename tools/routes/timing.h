// How much a finished run forgives: the stretch of frames over which each press, moved by itself, still
// brings the knight to the door unhurt and no more than `lateness` frames late.
#pragma once

#include <vector>

#include "routes/rehearsal.h"

namespace omb {

/// A press is moved no further than this, so no stretch is measured as wider than twice this and one.
inline constexpr int furthestShift = 9;

struct Stretch {
    /// The frames by which the press may come earlier and later.
    int early = 0;
    int late = 0;
    /// Where he is when it comes.
    Vec2 position;

    int width() const { return early + 1 + late; }
};

/// One for each press; the first press is not moved, and gets the widest.
std::vector<Stretch> stretchesOf(Rehearsal& rehearsal, const Presses& presses);
int narrowest(const std::vector<Stretch>& stretches);

/// The run without the presses that it can do without, and with the others in the middle of their stretches,
/// as far as that leaves the narrowest at least `wanted` wide, or as wide as it was.
Presses polished(Rehearsal& rehearsal, const Presses& presses, int wanted);

}  // namespace omb
