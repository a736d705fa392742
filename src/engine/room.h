#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "engine/view.h"

namespace omb {

struct Game;

inline constexpr int roomSpeed = 30;

/// A time in frames.
constexpr int seconds(double count) {
    return static_cast<int>(count * roomSpeed + 0.001);
}

/// Names a room without knowing what is in it.
struct RoomId {
    std::string_view name;

    friend constexpr bool operator==(RoomId, RoomId) = default;
};

struct Room {
    std::string name;
    /// A change outlasts the visit.
    Size size;
    /// The views and the GUI layer as every visit finds them.
    Screen screen;
    /// Repeated behind everything else; or null.
    const Sprite* background = nullptr;
    /// Creates the instances that are placed in the room.
    std::function<void(Game&)> populate;

    RoomId id() const { return {name}; }
};

}  // namespace omb
