// Which of the two editors the player gets.
#pragma once

#include "core/game.h"

namespace omb {

inline RoomId editorRoom(const Game& game) {
    return game.globals.editor_isPhone ? rm_editorPhone : rm_editor;
}

inline void EDITOR_goToEditor(Game& game) {
    game.goTo(editorRoom(game));
}

}  // namespace omb
