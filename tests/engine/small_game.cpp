/*
 * Builds the small game the engine tests share and turns what its probes noted into strings. An
 * event reaches a probe, which adds it to the game's trace; running a frame empties the trace
 * first and joins the matching entries afterwards.
 */
#include "engine/small_game.h"

namespace omb {

const ObjectType Probe::type = defineType<Probe>("Probe");

// The entry is made before the reaction runs, so whatever the reaction causes is noted after it.
void Probe::note(Game& game, const std::string& event) {
    game.trace.push_back(name + ':' + event);
    if (on.contains(event)) on[event]();
}

Game::Game(BarePlatform& outside) : Engine(*this, outside.parts()) {
    const View view{.visible = true, .area = {0, 0, 240, 160}, .port = {0, 0, 960, 640}};
    for (const RoomId id : {hall, cellar, attic}) {
        addRoom({.name = std::string{id.name}, .size = {1000, 1000}, .screen = {{view}, {240, 160}}});
    }
    goTo(hall);
    // A request alone would wait, so it is carried out here, and tests start inside the hall.
    enterRequestedRoom();
}

Probe& Game::addProbe(std::string name) {
    // The create event runs inside this call, before the name is set.
    auto& probe = world.create<Probe>();
    probe.name = std::move(name);
    return probe;
}

std::string Game::frame(std::string_view event) {
    trace.clear();
    runFrame();
    std::string noted;
    for (const std::string& entry : trace) {
        // Searching from the colon on keeps a probe's name from matching. An empty event matches
        // every entry.
        if (entry.find(event, entry.find(':')) != std::string::npos)
            noted += (noted.empty() ? "" : " ") + entry;
    }
    return noted;
}

}  // namespace omb
