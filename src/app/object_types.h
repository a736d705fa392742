#pragma once

namespace omb {

struct Game;

/// Makes every object type known by its name. The rooms' controllers are added with their rooms.
void addObjectTypes(Game& game);

}  // namespace omb
