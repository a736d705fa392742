/*
 * Runs what both editors share: restoring the level on entry, saving it on the way out, and the
 * handling of canvas and panel in between. Entry can take two passes: openCanvas first sends the
 * game to the resizer room with the working file's name, and loads the pieces when the room is
 * entered again with editor_isResized set. The globals editor_isResized, fileNameToLoad and
 * game_prevRoom carry that state between rooms. Widgets are matched by their class text, so the
 * names used when adding them must agree with the tables of actions and arrows.
 */
#include "editor/editor_controller.h"

#include "core/debug_log.h"
#include "core/save_map.h"
#include "core/sound.h"
#include "editor/canvas.h"
#include "editor/canvas_view.h"
#include "editor/level_files.h"
#include "editor/test_play.h"
#include "ui/popup.h"

namespace omb {
namespace {

struct ScrollArrow {
    Placement placement;
    const Sprite* picture = nullptr;
    Direction direction{};
};

constexpr ScrollArrow scrollArrows[] = {
    {{"btn_dirUp", {21, 73}}, &spr_editor_up, Direction::up},
    {{"btn_dirRight", {41, 82}}, &spr_editor_right, Direction::right},
    {{"btn_dirDown", {21, 91}}, &spr_editor_down, Direction::down},
    {{"btn_dirLeft", {1, 82}}, &spr_editor_left, Direction::left},
};

void verifyAndPlay(Game& game, EditorController& con) {
    if (con.verify(game)) {
        EDITOR_playLevel(game);
    } else {
        openError(game, "edit12");
    }
}

// Fixing the move at compile time gives each button a plain function with the signature that the
// table below holds.
template <void (*move)(PieceCursor&)>
void select(Game& game, EditorController& con) {
    moveCursor(game, con, move);
}

constexpr Action<EditorController> actions[] = {
    {"btn_close", [](Game& game, EditorController& con) { con.leave(game, rm_playMenu); }},
    {"btn_play", verifyAndPlay},
    {"btn_eraser", select<EDITOR_tileEraser>},
    {"btn_search", select<EDITOR_tileFindNextGroup>},
    {"btn_tileUp", select<EDITOR_tilePrev>},
    {"btn_tileDown", select<EDITOR_tileNext>},
};

void readDeveloperKeys(Game& game, EditorController& con) {
    if (game.input.pressed(Key::f5)) {
        SOUND_playSound(game, Sound::click);
        verifyAndPlay(game, con);
    }
    if (game.input.pressed(Key::f4)) EDITOR_purgeLevel(game);
}

/// Answers whether the game now goes to the resizer room for the working file.
bool reloadWorkingFile(Game& game) {
    Globals& g = game.globals;
    // The room's name alone does not tell a test play from an ordinary game, so the flag is needed
    // as well.
    const bool fromTestPlay = g.game_prevRoom == "mainGame" && g.editor_isTestingLevel;
    const bool fromMenu = g.game_prevRoom == "playMenu";
    // Only an editor may ask for an empty canvas, which will take the working file's place.
    const bool askedFor = g.editor_isResized && (g.game_prevRoom == "editor" || !g.fileNameToLoad.empty());
    // Coming from a test play or the menu outweighs a pending request: the working file is brought
    // back even if editor_isResized is still set.
    if (askedFor && !fromTestPlay && !fromMenu) return false;

    const std::string& file = g.editor_testLevelName;
    // A file that exists but is no map goes to setAside before a later save can write to its name.
    // Either way there is nothing to bring back, and the room stays open.
    if (!isMapFile(game, file)) {
        if (game.platform.files.exists(file)) setAside(game, file);
        return false;
    }
    g.fileNameToLoad = file;
    // If this stayed set, openCanvas would load the pieces into the room that is just being left.
    g.editor_isResized = false;
    game.goTo(rm_resizer);
    if (fromTestPlay && game.room().id() == rm_editorPhone) debugLog(game, "from GAME... LOADING: " + file);
    if (fromMenu) debugLog(game, "from MENU... LOADING: " + file);
    return true;
}

}  // namespace

void EditorController::onQuit(Game& game) {
    EDITOR_mapSaveSilent(game, game.globals.editor_testLevelName);
}

void EditorController::openCanvas(Game& game) {
    Globals& g = game.globals;
    // However this room was reached, the resizer room and a test play must lead back to it.
    g.editor_isPhone = game.room().id() == rm_editorPhone;
    g.screen_guiMargin_w = g.screen_guiMargin_h = 0;
    // This has to come before the assignments below, which overwrite the previous room and the
    // test flag that it decides by.
    const bool resizePending = reloadWorkingFile(game);

    SOUND_playMusic(game, Sound::editorMusic);
    g.editor_isTestingLevel = false;
    g.game_prevRoom = "editor";
    g.testMode = true;

    // The flag is taken and cleared in one go, even when there is no name, so one resize leads to
    // at most one load.
    if (std::exchange(g.editor_isResized, false) && !g.fileNameToLoad.empty())
        EDITOR_mapLoad(game, g.fileNameToLoad);
    // The name has to survive the trip to the resizer room. In every other case it is dropped,
    // since a leftover name could make the next entry look like a request for a canvas.
    if (!resizePending) g.fileNameToLoad.clear();
    shaderController = game.world.create<uti_shaderController>();
}

void EditorController::addCloseButton(Game& game) {
    addButton(game, {"btn_close", {1, 1}}, &spr_editor_close);
}

// The catalogue must be filled first, and the holder assigned before the layout call, which reads
// the selected entry and writes its picture into the holder.
void EditorController::addPieceHolder(Game& game) {
    tileCurrentHolder = add<gui_gfx>(game, {"gfx_selected", {23, 123}});
    EDITOR_layoutPaintTile(game, *this);
}

void EditorController::addArrows(Game& game) {
    addButton(game, {"btn_tileUp", {1, 121}}, &spr_editor_previous);
    addButton(game, {"btn_tileDown", {42, 121}}, &spr_editor_next);
    for (const ScrollArrow& arrow : scrollArrows) {
        add<gui_buttonHoldable>(game, arrow.placement).setPicture(arrow.picture);
    }
}

void EditorController::addClassLabel(Game& game) {
    classLabel = addLabel(game, {"lab_tileType", {31, 116}}, std::string{piecesListClass[tileCurrentIndex]});
}

void EditorController::workCanvas(Game& game) {
    watchPresses(game, *this);
    EDITOR_keyControl_update(game);
    EDITOR_mouseControl(game, *this);
}

void EditorController::workPanel(Game& game, bool goBack) {
    if (goBack) {
        SOUND_playSound(game, Sound::click);
        leave(game, rm_playMenu);
    }
    if (!game.globals.DEBUG_isBETA) readDeveloperKeys(game, *this);
    GUI_padGUI_update_editor(game, padList);

    runActions(game, *this, guiObjList, actions);
    // Scrolls one step per call for as long as an arrow reports state 1. The result of the lookup
    // is used unchecked, so addArrows must have run.
    for (const ScrollArrow& arrow : scrollArrows) {
        if (find(arrow.placement.class_)->as<gui_buttonHoldable>()->state == 1)
            EDITOR_mapScroll(game, arrow.direction);
    }
    // Comes after the gamepad and the actions, either of which may have moved the selection, so
    // the label names the entry that is current now.
    classLabel->text = piecesListClass[tileCurrentIndex];
}

void EditorController::leave(Game& game, RoomId room) {
    if (!EDITOR_mapSaveSilent(game, game.globals.editor_testLevelName)) {
        std::string level = mapText(canvasSize(game), EDITOR_mapParseToFile(game));
        // On the first failure unsavedLevel is empty, so it differs from the text: the text is
        // stored and the player stays. Asking again with an unchanged canvas finds equal texts and
        // goes on to the room. An edit in between makes them differ, and keeps the player once
        // more.
        if (std::exchange(unsavedLevel, level) != level) return;
    }
    game.goTo(room);
}

}  // namespace omb
