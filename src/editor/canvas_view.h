// An editor's screen is two views side by side: the panel, which stays, and the canvas, which scrolls.
#pragma once

#include "ui/pad_focus.h"

namespace omb {

/// As both editor rooms start: on the top-left corner of the canvas.
Screen editorViews();
/// The part of the room that the canvas view shows.
Rect& canvasView(Game& game);

/// One pixel that way.
Vec2 stepTowards(Direction direction);
/// One step, as far as the room allows.
void EDITOR_mapScroll(Game& game, Direction direction);
/// A step for each arrow key that is held.
void EDITOR_keyControl_update(Game& game);

/// The touch editor's picture of the whole room, on the GUI layer.
struct MiniMap {
    double mapMapX = 36;
    double mapMapY = 56;
    double mapMapSizeW = 18;
    double mapMapSizeH = 12;
};

/// Puts the pointer where the view is.
void EDITOR_updteMapPointerPos(Game& game, const MiniMap& map, Instance& pointer);

}  // namespace omb
