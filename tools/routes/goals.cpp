/*
 * Turns a level's pieces and route hints into one numbered list of goals, which routes then refer
 * to by index. Pieces are entered first, as the hints are matched against the key's cell and add
 * their own waypoints at the end.
 */
#include "routes/goals.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr int coinBob = 2;
constexpr int keyBob = 4;
constexpr std::array kindNames{"key", "door", "coin", "chest", "waypoint"};

// With five goals so far, a hint of a free cell, the key's cell and another free cell gives 5, 0,
// 6, 1. An empty hint gives 0, 1: the key, then the door.
std::vector<int> wayThrough(const std::vector<GridCell>& cells, std::vector<Goal>& all) {
    std::vector<int> way;
    for (const GridCell cell : cells) {
        if (cell == all[Goals::key].cell) {
            way.push_back(Goals::key);
        } else {
            way.push_back(static_cast<int>(all.size()));
            all.push_back({Goal::Kind::waypoint, cell});
        }
    }
    if (std::ranges::count(way, Goals::key) == 0) way.push_back(Goals::key);
    way.push_back(Goals::door);
    return way;
}

}  // namespace

Vec2 Goal::position() const {
    return Vec2{1.0 * cell.column, 1.0 * cell.row} * cellSize;
}

Box Goal::area() const {
    const int x = cell.column * cellSize;
    const int y = cell.row * cellSize;
    // The key's box reaches 4 pixels above its cell, while a coin's stops 2 pixels short of the
    // bottom.
    return {x, y - (kind == Kind::key ? keyBob : 0), x + cellSize,
            y + cellSize - (kind == Kind::coin ? coinBob : 0)};
}

std::string Goal::name() const {
    return fmt::format("the {} at {},{}", kindNames.at(static_cast<std::size_t>(kind)), cell.column,
                       cell.row);
}

// Two slots are made ahead, so the key and door keep indices 0 and 1 wherever they come in the
// source.
Goals::Goals(const BakedLevel& level) : all(2) {
    for (const auto& [name, cell] : level.pieces) {
        if (name == "key") all[key] = {Goal::Kind::key, cell};
        if (name == "door") all[door] = {Goal::Kind::door, cell};
        if (name == "coin" || name == "coinTen") all.push_back({Goal::Kind::coin, cell});
        if (name == "chest") all.push_back({Goal::Kind::chest, cell});
    }
    via = wayThrough(level.via, all);
    if (!level.tour.empty()) tour = wayThrough(level.tour, all);
    // GoalSet has one bit for each goal, and waypoints use up bits as well.
    if (all.size() > most) throw std::runtime_error("the level has too many coins to search");
}

std::vector<int> Goals::prizes() const {
    std::vector<int> found;
    for (int goal = 0; goal < std::ssize(all); ++goal) {
        if (all[goal].kind == Goal::Kind::coin || all[goal].kind == Goal::Kind::chest) found.push_back(goal);
    }
    return found;
}

}  // namespace omb
