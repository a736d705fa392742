#pragma once

#include <gmock/gmock.h>

#include "editor/canvas_view.h"
#include "editor/editor_controller.h"
#include "editor/level_files.h"
#include "support/player.h"

namespace omb {

/// A floor with a start, a key and a door on it, on a canvas of 320 by 240.
inline const std::string playableMap =
    "#ROOM_SIZE,320,240,\n#brick,0,48,\n#brick,16,48,\n#brick,32,48,\n#brick,48,48,\n#brick,64,48,\n"
    "#MCstart,0,32,\n#key,32,32,\n#door,64,32,\n";

/// A player in an editor.
class Builder : public Player {
public:
    /// Comes from the play menu, with that in the working file unless it is empty.
    explicit Builder(RoomId editorRoom, const std::string& map = {}, const Launch& launch = {})
        : Player(launch) {
        if (!map.empty()) files.written["temp.map"] = map;
        open(rm_playMenu);
        open(editorRoom);
    }

    EditorController& editor() { return dynamic_cast<EditorController&>(*globals().CONTROLLER); }
    std::string_view selected() { return editor().piecesListObj[editor().tileCurrentIndex]->name; }
    Vec2 view() { return canvasView(game()).corner(); }

    /// Steps through the catalogue to the piece.
    void select(std::string_view piece) {
        for (std::size_t left = editor().piecesListObj.size(); selected() != piece; --left) {
            if (left == 0) throw std::runtime_error("the catalogue lacks " + std::string{piece});
            tap("btn_tileDown");
        }
    }
    /// Where the middle of a cell is on the screen.
    Vec2 cell(int column, int row) {
        return Vec2{64 + 16.0 * column + 8, 16.0 * row + 8} - view() + Vec2{64, 0};
    }
    void paint(std::string_view piece, int column, int row) {
        select(piece);
        tap(cell(column, row));
    }
    template <class Control>
    void hold(Control control, int frames) {
        game().input.set(control, true);
        step(frames);
        game().input.set(control, false);
        step();
    }
    /// Answers the open text dialog, or cancels it.
    void type(const std::optional<std::string>& text) {
        if (!machine.answerDialog(text)) throw std::runtime_error("no dialog is open");
        step();
    }

    /// Each placed piece, as "NAME X Y".
    std::vector<std::string> pieces() {
        std::vector<std::string> texts;
        for (const auto& [piece, at] : EDITOR_mapParseToFile(game())) {
            texts.push_back(std::string{piece->name} + ' ' + std::to_string(roundPixel(at.x)) + ' ' +
                            std::to_string(roundPixel(at.y)));
        }
        return texts;
    }
};

}  // namespace omb
