/*
 * Builds the editor screen and runs it: each step works the canvas and the panel, then carries out
 * the action of a button. Saving, loading and a new map only ask for text at first; the reply
 * comes later as a dialog event and is told apart by the request id kept when the question was
 * put. Loading and a new map both end in `rm_resizer`, where `fileNameToLoad` decides between
 * them: a name stands for that file, an empty one for a bare canvas of the typed size.
 */
#include "editor/pc_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "editor/canvas.h"
#include "editor/file_names.h"
#include "editor/level_files.h"
#include "editor/test_play.h"
#include "engine/text.h"
#include "gameplay/piece_parents.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr std::string_view suggestedFile = "myLevel.map";
// Typed sides below these are raised to them. The prompts give the same 15 and 10 in their text,
// so a change here needs one there.
constexpr int fewestColumns = 15;
constexpr int fewestRows = 10;

void askFileToSave(Game& game, con_editor& con) {
    // Only as a warning: an unfinished level may be saved too.
    con.verify(game);
    con.save_dialog = game.platform.host.askText("Save level as:", suggestedFile);
}

// Nothing is loaded yet; `CON_editor_DIALOG` recognises the reply by the id stored here.
void askFileToLoad(Game& game, con_editor& con) {
    con.load_dialog = game.platform.host.askText("LOAD level:", suggestedFile);
}

// Starts a chain of two questions: the reply to this one asks for the height, and only the reply
// to that one changes room.
void askNewMapWidth(Game& game, con_editor& con) {
    con.newMapTilesX_dialog = game.platform.host.askText("Map horiz. tiles [min:15 max:60]", "");
    forgetTestPlay(game);
}

// Each name must be the class given to a button in `CON_editor_CREATE`, since that is how a press
// finds its function.
constexpr Action<con_editor> actions[] = {
    {"btn_save", askFileToSave},
    {"btn_load", askFileToLoad},
    {"btn_clear", [](Game& game, con_editor&) { EDITOR_mapClear(game); }},
    {"btn_new", askNewMapWidth},
};

void saveAs(Game& game, const std::string& file) {
    if (isSafeLevelFile(game, file)) {
        EDITOR_mapSave(game, file);
    } else {
        game.platform.host.showMessage(fmt::format("ERROR: A level cannot be saved as [{}].", file));
    }
}

// Both checks come before anything is changed, so a refused name leaves the canvas as it was.
void load(Game& game, const std::string& file) {
    if (!game.platform.files.exists(file)) {
        game.platform.host.showMessage(fmt::format("ERROR: Level [{}] not found.", file));
    } else if (!isMapFile(game, file)) {
        game.platform.host.showMessage(fmt::format("ERROR: [{}] is not a level.", file));
    } else {
        // Must be set before the room changes, because `con_resizer` reads it as soon as it is
        // created.
        game.globals.fileNameToLoad = file;
        EDITOR_mapClear(game);
        game.goTo(rm_resizer);
    }
}

/// In whole pixels, from a typed number of cells, which may hold a part of one.
int typedSide(std::string_view text, int fewestCells) {
    constexpr int mostCells = largestMapSide / cellSize;
    // Text that is no number counts as 0 and so gives the fewest cells. The clamp works on the
    // double, before the conversion, so a huge entry cannot overflow the int; 20.5 stays 20.5
    // cells until the product is cut to whole pixels.
    return static_cast<int>(cellSize *
                            std::clamp<double>(parseNumber(text).value_or(0), fewestCells, mostCells));
}

/// Counted from 1; both are 0 over the panel.
std::string coordinatesText(const Game& game) {
    const Vec2 point = game.pointerInRoom() - canvasOrigin(game);
    // A point two and a half cells from the origin gives floor(2.5) + 1 = 3. The vertical number
    // also depends on x, as a point beside the canvas can still have a positive y.
    const auto cellNumber = [](double pixels) { return pixels > 0 ? std::floor(pixels / cellSize) + 1 : 0; };
    return fmt::format("X: {}#Y: {}", numberText(cellNumber(point.x)),
                       numberText(point.x > 0 ? cellNumber(point.y) : 0));
}

void CON_editor_CREATE(Game& game, con_editor& con) {
    con.openCanvas(game);
    EDITOR_generatePieceList(con);

    con.addPicture(game, {"gfx_layout", {0, 0}}, &spr_editor_panel);
    con.addCloseButton(game);
    con.addButton(game, {"btn_save", {1, 20}}, &spr_editor_save);
    con.addButton(game, {"btn_load", {31, 20}}, &spr_editor_load);
    con.addButton(game, {"btn_clear", {21, 1}}, &spr_editor_clear);
    con.addButton(game, {"btn_new", {41, 1}}, &spr_editor_new);
    con.addPieceHolder(game);
    con.addButton(game, {"btn_search", {1, 141}}, &spr_editor_groupWide);
    con.addArrows(game);
    gui_button& play = con.addButton(game, {"btn_play", {1, 39}}, &spr_editor_playWide);
    con.coordinatesLabel = con.addLabel(game, {"lab_coords", {210, 16}}, coordinatesText(game));
    con.coordinatesLabel->t_hAlign = HAlign::left;
    con.addClassLabel(game);
    // Comes last, when the buttons have been added, with the play button as the starting point.
    focusAmongAllButtons(game, play);
}

void CON_editor_STEP(Game& game, con_editor& con) {
    con.workCanvas(game);
    con.workPanel(game, isBackKeyPressed(game) || game.input.pressed(PadButton::face2));

    runActions(game, con, con.guiObjList, actions);
    con.coordinatesLabel->text = coordinatesText(game);
}

void CON_editor_DIALOG(Game& game, con_editor& con, const DialogEvent& event) {
    Globals& g = game.globals;
    // A cancelled or empty reply ends a chain of questions here, before any size or file name is
    // touched.
    if (!event.confirmed || event.text.empty() || event.text == g.iosNetErrorString) return;

    if (event.id == con.save_dialog) {
        saveAs(game, event.text);
    } else if (event.id == con.load_dialog) {
        load(game, event.text);
    } else if (event.id == con.newMapTilesX_dialog) {
        // The width waits in the globals while the height is asked for; the room keeps its size
        // until then.
        g.editorSize_w = typedSide(event.text, fewestColumns);
        EDITOR_mapClear(game);
        con.newMapTilesY_dialog = game.platform.host.askText("Map vertic. tiles [min:10 max:40]", "");
    } else if (event.id == con.newMapTilesY_dialog) {
        g.editorSize_h = typedSide(event.text, fewestRows);
        // A name left from an earlier load would make the resizer measure that file instead of
        // using the typed sides.
        g.fileNameToLoad.clear();
        game.goTo(rm_resizer);
    }
}

}  // namespace

const ObjectType con_editor::type = defineType<con_editor>("con_editor");

void con_editor::create(Game& game) {
    CON_editor_CREATE(game, *this);
}

void con_editor::step(Game& game) {
    CON_editor_STEP(game, *this);
}

bool con_editor::verify(Game& game) const {
    return EDITOR_verifyMap(game);
}

void con_editor::onDialog(Game& game, const DialogEvent& event) {
    CON_editor_DIALOG(game, *this, event);
}

}  // namespace omb
