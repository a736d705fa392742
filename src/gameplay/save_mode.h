// The developer's save mode: a level's designed room is played as it stands, and written out as its map.
#pragma once

#include "core/rooms.h"
#include "engine/instance.h"

namespace omb {

/// Waits for its room and for any popup there to close, gives the room a fresh game controller, and goes.
struct uti_levelController : Instance {
    static const ObjectType type;

    RoomId destinyRoom = rm_mainMenu;

    void onStep(Game& game) override;
};

void GAME_changeLevel(Game& game, RoomId room);
/// Gives the designed room that is being entered its size and its pieces, from "rooms/NAME.room".
void populateDesignedRoom(Game& game);

}  // namespace omb
