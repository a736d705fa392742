/*
 * Tells whether a widget is hit: the first pointer's press or release must come while the pointer
 * is over the instance.
 */
#include "ui/pointer.h"

#include "core/util.h"

namespace omb {

Vec2 pointerThroughView(const Game& game) {
    // A pointer at (500, 300) in a view cornered at (400, 200), with margins (20, 0), gives (120,
    // 100).
    return game.pointerInRoom() - game.screen.views[0].area.corner() + guiMargins(game);
}

bool GUI_clickLeftReleased_check(const Game& game, const Instance& instance) {
    return game.input.released(Pointer::first) && instance.covers(game.pointerInGui());
}

bool GUI_clickLeftPressed_check(const Game& game, const Instance& instance) {
    return game.input.pressed(Pointer::first) && instance.covers(pointerThroughView(game));
}

}  // namespace omb
