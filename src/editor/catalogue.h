// The pieces that an editor offers, and which of them is selected.
#pragma once

#include <string_view>
#include <vector>

#include "ui/picture.h"

namespace omb {

/// Entry 0 of every catalogue. It is never placed, and only lends the holder its picture.
extern const ObjectType editorEraser;

struct PieceCursor {
    /// The type and the class text of each entry. A run of entries with one text is a group.
    std::vector<const ObjectType*> piecesListObj;
    std::vector<std::string_view> piecesListClass;
    std::size_t tileCurrentIndex = 0;
    /// An instance of the selected type, far outside the room, and the picture in the panel that shows it.
    Handle<Instance> tileCurrentObj;
    Handle<gui_gfx> tileCurrentHolder;

    /// Null while the eraser is selected.
    const ObjectType* selectedPiece() const {
        return tileCurrentIndex == 0 ? nullptr : piecesListObj[tileCurrentIndex];
    }
};

/// The touch editor's coarse catalogue, and the PC editor's fine one.
void EDITOR_generatePieceListPhone(PieceCursor& cursor);
void EDITOR_generatePieceList(PieceCursor& cursor);

/// These go round at the ends of the catalogue, and leave the preview as it is.
void EDITOR_tileNext(PieceCursor& cursor);
void EDITOR_tilePrev(PieceCursor& cursor);
void EDITOR_tileEraser(PieceCursor& cursor);
void EDITOR_tileFindNextGroup(PieceCursor& cursor);

/// Renews the preview, and shows it in the holder, shrunk to a cell where it is larger.
void EDITOR_layoutPaintTile(Game& game, PieceCursor& cursor);
/// One of the four moves, and then the preview.
void moveCursor(Game& game, PieceCursor& cursor, void (*move)(PieceCursor&));

}  // namespace omb
