// Short words for playing small levels.
#pragma once

#include <gmock/gmock.h>

#include "gameplay/knight.h"
#include "gameplay/pieces.h"
#include "support/player.h"

namespace omb {

/// With the usual controls, once he runs.
inline constexpr Key dash = Key::left;
inline constexpr Key jump = Key::right;

inline MC_collider& knight(Player& player) {
    return *player.globals().game_MC_collider;
}

template <class T>
T& first(Player& player) {
    T* found = player.game().world.each<T>().first();
    if (!found) throw std::runtime_error("there is no " + std::string{T::type.name});
    return *found;
}

template <class T>
std::size_t countOf(Player& player) {
    return player.game().world.each<T>().count();
}

/// Starts him to the right, and ends after that frame of the run.
inline void run(Player& player, int frames) {
    player.press(Key::right);
    player.step(frames - 1);
}

/// Runs to the right until the frame in which he dies or finishes.
inline void runToTheEnd(Player& player) {
    const Globals& g = player.globals();
    player.press(Key::right);
    for (int frame = 0; g.game_MC_isAlive && !g.game_isLevelFinished; ++frame) {
        if (frame > seconds(10)) throw std::runtime_error("the level does not end");
        player.step();
    }
}

inline void runToThePanel(Player& player) {
    runToTheEnd(player);
    player.step(seconds(1));
}

/// Eleven coins on the way to the door, and none left behind.
inline Grid easyLevel() {
    return {"@oOK.D", "######"};
}

inline Grid deadlyLevel() {
    return {"@o^K.D", "######"};
}

}  // namespace omb
