#pragma once

#include <unordered_map>
#include <vector>

#include "routes/rehearsal.h"

namespace omb {

/// What a press is worth in frames, wherever routes are compared.
inline constexpr int pressCost = 20;

/// A rough map of where the knight can get from where, made by trying everything in a calm level. It knows
/// nothing of timing, nor of what a route has used up, so its distances only guide a search.
class Survey {
public:
    static constexpr int unreachable = 20'000;
    static constexpr int nowhere = -1;

    explicit Survey(Rehearsal& calm);

    bool reaches(int goal) const { return !touches_[goal].empty(); }
    /// The place on the map, or `nowhere`.
    int placeOf(const KnightState& knight) const;
    /// In frames and presses, from a place to a goal.
    int distance(int place, int goal) const { return distances_[goal][place]; }
    /// The same from one goal to another.
    int between(int from, int to) const;

private:
    struct Link {
        int from = 0;
        int to = 0;
        int cost = 0;

        friend auto operator<=>(Link, Link) = default;
    };

    int addPlace(const KnightState& knight);
    void explore(Rehearsal& calm, bool bridgesLast, std::vector<Link>& links);
    void measure(std::vector<Link> links);

    std::unordered_map<Hash, int> places_;
    /// For each goal: the links that touch it, and every place's distance.
    std::vector<std::vector<Link>> touches_;
    std::vector<std::vector<int>> distances_;
};

}  // namespace omb
