#pragma once

namespace omb {

struct Game;

void addRooms(Game& game);

}  // namespace omb
