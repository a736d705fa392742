// Painting and erasing with the selected entry.
#pragma once

#include "editor/catalogue.h"

namespace omb {

struct Brush : PieceCursor {
    /// Whatever is held down now was pressed for a popup or for the last screen, and must not paint.
    bool waitsForPress = true;
};

/// Once a frame, before any stroke: a popup stops the brush, and the first press after it frees it again.
void watchPresses(const Game& game, Brush& brush);

/// One stroke at a point of the room: it erases, or paints the selected entry. It finds at most two pieces,
/// and calls for a new test play even when it changes nothing.
void EDITOR_canvasDrawTile(Game& game, const PieceCursor& cursor, bool erase, Vec2 point);
/// A stroke for each frame that the pointer is held on the canvas. The right button and Ctrl erase.
void EDITOR_mouseControl(Game& game, const Brush& brush);

/// An earlier stroke, which no screen uses: at the pointer, and finding a single piece.
void EDITOR_canvasDrawTile_OLD(Game& game, const PieceCursor& cursor, bool erase);
/// An earlier pointer, which no screen uses: it knows neither popups nor layers, removes whatever lies
/// under it, and paints every piece on the tile layer.
void EDITOR_mouseControl_old(Game& game, const PieceCursor& cursor);

}  // namespace omb
