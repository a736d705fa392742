#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "routes/goals.h"

namespace omb {

struct KnightState {
    Vec2 exact;
    /// Rounded, and a frame behind when he has just been thrown back.
    Vec2 body;
    double speed = 0;
    double jumpStr = 0;
    int dir = 1;
    int hearts = 0;
    int invulnerableCount = 0;
    bool moving = false;
    bool jumping = false;
    bool falling = false;
    bool attacking = false;
    bool alive = true;
    bool invulnerable = false;
    bool finished = false;

    bool onGround() const { return !jumping && !falling; }
    friend bool operator==(const KnightState&, const KnightState&) = default;
};

/// Whatever can change about a piece or a fire shot; all zero once it is gone. Places are in half pixels.
struct PieceState {
    std::int16_t x = 0;
    std::int16_t y = 0;
    /// Frames counted.
    std::uint16_t count = 0;
    std::int8_t dir = 0;
    bool exists = false;
    bool active = false;

    friend bool operator==(PieceState, PieceState) = default;
};

/// A level's moving state between two frames.
struct Moment {
    /// How many have run.
    int frame = 0;
    KnightState knight;
    /// The pieces that can change, and then the shots in flight.
    std::vector<PieceState> pieces;
    GoalSet touched;
};

using Hash = std::uint64_t;

inline Hash mixed(Hash hash, std::initializer_list<int> values) {
    for (const int value : values) {
        hash = (hash + static_cast<Hash>(value) + 1) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29U;
    }
    return hash;
}

/// The same for knights who are within `grain` pixels of each other and move alike.
inline Hash poseOf(const KnightState& knight, int grain) {
    constexpr double speedGrain = 0.2;
    const int rise = knight.onGround() ? 0 : roundPixel(knight.jumpStr / (speedGrain * grain));
    return mixed(
        0, {roundPixel(knight.exact.x) / grain, roundPixel(knight.exact.y) / grain, rise, knight.dir,
            knight.jumping, knight.falling, knight.attacking ? roundPixel(knight.speed / grain) + 1 : 0});
}

}  // namespace omb
