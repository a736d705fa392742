// A player whose game talks to the stand-in server.
#pragma once

#include "server/stand_in_server.h"
#include "support/player.h"

namespace omb {

inline Launch onlineAt(const StandInServer& server, std::optional<Save> save = Save{}) {
    return {.save = std::move(save), .settings = server.settings()};
}

/// Runs a few frames, waiting for the web after each: enough for a login and all that follows from it.
inline void settle(Player& player) {
    constexpr int frames = 6;
    for (int frame = 0; frame < frames; ++frame) {
        player.step();
        player.waitForWeb();
    }
}

}  // namespace omb
