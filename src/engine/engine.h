#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/datetime.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/world.h"

namespace omb {

/// The rooms and the frame loop, with everything that an event may use. A game derives from it.
class Engine {
public:
    Engine(Game& game, const Platform& outside) : platform(outside), world(game), game_(game) {}
    virtual ~Engine() = default;

    const Platform platform;
    Input input;
    Random random;
    World world;
    Particles particles;
    Screen screen;
    Canvas canvas;

    void addRoom(Room room) { rooms_.push_back(std::move(room)); }
    const std::deque<Room>& rooms() const { return rooms_; }
    /// Null when there is no such room.
    Room* findRoom(std::string_view name);
    Room& room(RoomId id);
    /// The room being shown. There is none before the first room change.
    Room& room() { return *current_; }

    /// Asks for a room, which may be the present one. It is entered when the current event ends, and of
    /// several requests the last wins.
    void goTo(RoomId id) { requested_ = &room(id); }
    bool isLeavingRoom() const { return requested_ != nullptr; }
    /// Ends an event: enters the room that was asked for, if any, and whatever its creation asks for in turn.
    bool enterRequestedRoom();

    /// Input; completions; alarms; pointer events; steps; particles and animation; views; the room; the GUI.
    /// After a room change the rest of the frame only draws.
    void runFrame();
    /// Tells every instance, then the game itself, and runs no further frame.
    void quit();
    bool running() const { return running_; }

    Vec2 pointerInRoom() const;
    Vec2 pointerInGui() const;

    /// Local time.
    DateTime now() const;
    DateTime nowUtc() const;

    /// A one-frame sprite with its origin at the top-left corner. It lasts until the room ends.
    const Sprite* addPicture(std::shared_ptr<const Image> image);

protected:
    /// What the game does last as it quits, once every instance has been told.
    virtual void onQuit() {}

private:
    struct LoadedPicture {
        std::shared_ptr<const Image> image;
        TexturePoint corner;
        Sprite sprite;
    };

    struct SystemToDraw {
        int depth = 0;
        ParticleSystemId id = 0;
    };

    /// What the order of drawing is sorted by, held beside the instance, since a room full of things that
    /// draw themselves would otherwise be sorted by reading each of them again and again.
    struct DrawKey {
        int depth = 0;
        InstanceId id = 0;
        Instance* instance = nullptr;
    };

    /// These return false once the room has changed or the game has ended.
    bool deliverCompletions();
    bool fireAlarms();
    bool dispatch(Event event, void (Instance::*handler)(Game&));
    bool endEvent();

    void draw();
    void drawRoom();
    void drawGui();
    void collectTakers(Event event);
    void sortBackToFront();

    Game& game_;
    std::deque<Room> rooms_;
    Room* current_ = nullptr;
    Room* requested_ = nullptr;
    bool running_ = true;
    std::deque<LoadedPicture> pictures_;

    // Kept from frame to frame only for their memory.
    std::vector<Instance*> drawOrder_;
    std::vector<DrawKey> drawKeys_;
    std::vector<SystemToDraw> particleOrder_;
};

}  // namespace omb
