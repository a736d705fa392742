#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/game.h"
#include "drive/machine.h"

namespace omb {

/// The whole game on a machine, a frame at a time. The drive tool and the tests both work through it.
class Harness {
public:
    explicit Harness(Options options) : machine(std::move(options)) {}

    Machine machine;
    std::uint64_t seed = 0;
    bool gamepad = false;
    /// Runs at each start, once the game is wired together and before it enters its first room.
    std::function<void(Game&)> onStart;

    /// Starts the game and enters its first room, holding its data folder first. Called again, it is a new
    /// run of the program on the same machine, after the last one was killed. Throws `FolderRefused`, having
    /// touched nothing, while another game holds the folder.
    void start();

    Game& game() { return *game_; }
    Globals& globals() { return game_->globals; }

    void step(int frames = 1);
    /// Enters the room at once.
    void enter(RoomId room);
    /// Enters a built-in level at once, or a test play of a map with that text. They throw when the map
    /// cannot be read.
    void enterLevel(int level);
    void enterTestPlay(std::string_view map);
    /// Waits until every request under way has ended, so that the next frame gets its event.
    void waitForWeb() { machine.network.waitUntilIdle(); }

    /// The pixel of the display that shows a point of the GUI layer.
    Vec2 displayPoint(Vec2 inGui);

private:
    void enterCurrentMap();

    std::unique_ptr<Game> game_;
};

}  // namespace omb
