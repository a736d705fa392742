// Where the pointer is, for widgets. An instance is hit in its collision area, which for a widget is its
// mask.
#pragma once

#include "engine/instance.h"

namespace omb {

/// The pointer's place in the first view, plus the GUI margins. Wherever that view shows the design area,
/// this is its position on the GUI layer.
Vec2 pointerThroughView(const Game& game);

bool GUI_clickLeftReleased_check(const Game& game, const Instance& instance);
bool GUI_clickLeftPressed_check(const Game& game, const Instance& instance);

}  // namespace omb
