/*
 * Passes through on the way to the editor: it finds the canvas size, sets the editor room to it
 * and moves on at once.
 */
#include "editor/resizer.h"

#include <algorithm>

#include "editor/editor_room.h"
#include "gameplay/map_file.h"

namespace omb {
namespace {

// A side that was not set, and is 0, becomes the smallest allowed.
Size emptyCanvasSize(const Globals& g) {
    return {std::clamp(g.editorSize_w, g.game_tileW, largestMapSide),
            std::clamp(g.editorSize_h, g.game_tileH, largestMapSide)};
}

void CON_resizer_CREATE(Game& game) {
    Globals& g = game.globals;
    const std::optional<Size> canvas =
        g.fileNameToLoad.empty() ? emptyCanvasSize(g) : MAP_getSize(game, g.fileNameToLoad);
    // The size must be set before the room is entered; `editor_layout_w` widens it beyond the
    // canvas.
    if (canvas) game.room(editorRoom(game)).size = {canvas->width + g.editor_layout_w, canvas->height};
    // Without a size the editor goes back to its working file.
    g.editor_isResized = canvas.has_value();
    EDITOR_goToEditor(game);
}

}  // namespace

const ObjectType con_resizer::type = defineType<con_resizer>("con_resizer");

void con_resizer::create(Game& game) {
    CON_resizer_CREATE(game);
}

}  // namespace omb
