#pragma once

#include <vector>

#include "routes/run.h"
#include "routes/survey.h"

namespace omb {

/// How closely a search looks, and when it gives up.
struct Effort {
    /// Frames between two chances to press.
    int stride = 4;
    /// Arrivals in one pose count as the same if they are within this many frames.
    int beat = 16;
    /// How many different arrivals in one pose are followed up.
    int visits = 12;
    /// Strides tried without getting any further.
    int patience = 40'000;
    /// What a fallen bridge tile costs, for levels in which he needs the bridge again.
    int bridgeCost = 0;
    /// How many pixels ahead or behind a moved press may leave him, and still be taken to work.
    int drift = 9;
};

/// A press that an earlier route found too narrow.
struct Pitfall {
    Vec2 position;
    Key key = jumpKey;
};

struct Quest {
    /// The goals in the order in which he heads for them, the door last. A prize counts whenever he takes it.
    std::vector<int> way;
    Effort effort;
    /// Over how many frames each press should work. A search can only estimate it; see `stretchesOf`.
    int stretch = 1;
    bool mayBeHurt = false;
    std::vector<Pitfall> pitfalls;
};

struct Route {
    /// Of a failed search, those that got furthest.
    Presses presses;
    int frames = 0;
    /// How many goals of the way are behind him.
    int stage = 0;
    bool finished = false;
    Vec2 end;
};

/// A best-first search through the game's rules. The same quest always gives the same route.
Route searchRoute(Rehearsal& rehearsal, const Survey& survey, const Quest& quest);

}  // namespace omb
