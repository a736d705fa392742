// What the touch editor and the PC editor have in common.
#pragma once

#include <optional>
#include <string>

#include "editor/brush.h"
#include "ui/controller.h"

namespace omb {

/// No piece outlives the room. Every way out writes the canvas to the working file, and every way in, but
/// from the resizer room, goes there to bring it back.
struct EditorController : Controller, Brush {
    Handle<gui_label> classLabel;
    /// The level as it was when the player was last kept from leaving because it could not be saved.
    std::optional<std::string> unsavedLevel;

    virtual bool verify(Game& game) const = 0;

    void onQuit(Game& game) override;

    /// How both editors start: the level, the music and the mode.
    void openCanvas(Game& game);

    /// The parts that stand in the same place in both panels.
    void addCloseButton(Game& game);
    void addPieceHolder(Game& game);
    /// The previous and the next piece, then the four ways to scroll.
    void addArrows(Game& game);
    void addClassLabel(Game& game);

    /// The arrow keys, then the pointer.
    void workCanvas(Game& game);
    /// The ways back, the developer keys, the gamepad's focus, and the widgets that both panels have.
    void workPanel(Game& game, bool goBack);

    /// Saves the canvas and goes. When the save fails the player is told and stays; asking again for the
    /// same level goes without it.
    void leave(Game& game, RoomId room);
};

}  // namespace omb
