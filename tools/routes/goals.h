#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "bake/levels/level_source.h"
#include "engine/geometry.h"

namespace omb {

/// Something that a route may have to touch.
struct Goal {
    enum class Kind { key, door, coin, chest, waypoint };

    Kind kind = Kind::coin;
    GridCell cell;

    Vec2 position() const;
    /// What the knight must overlap: of a coin only the part that it covers however it bobs.
    Box area() const;
    /// As "the coin at 12,4".
    std::string name() const;
};

/// A level's goals, known by their index.
struct Goals {
    static constexpr int key = 0;
    static constexpr int door = 1;
    static constexpr std::size_t most = 256;

    std::vector<Goal> all;
    /// The source's two hints, each made up to a whole way: with the key, and with the door last.
    std::vector<int> via;
    std::vector<int> tour;

    explicit Goals(const BakedLevel& level);

    /// The coins and chests.
    std::vector<int> prizes() const;
};

using GoalSet = std::bitset<Goals::most>;

}  // namespace omb
