/*
 * Turns the placed pieces into map text and back. Saving subtracts the canvas's origin from each
 * position and loading adds it again, so a piece returns to its place wherever the canvas starts.
 * The saves of the canvas differ in the size they state, either the whole canvas or a trimmed one,
 * while downloaded text is written unchanged.
 */
#include "editor/level_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug_log.h"
#include "core/game.h"
#include "editor/canvas.h"
#include "engine/text.h"
#include "gameplay/pieces.h"
#include "gameplay/tile_edges.h"
#include "ui/popup.h"

namespace omb {
namespace {

// If the screen is 240 wide, pieces that reach 100 give a width of 240, and pieces that reach 500
// give 500, up to largestMapSide. The clamp needs a screen no larger than that limit.
std::string trimmedMap(Game& game) {
    const Globals& g = game.globals;
    const Size limits = EDITOR_getMapLimits(game);
    return mapText({std::clamp(limits.width, g.screen_displayWidth, largestMapSide),
                    std::clamp(limits.height, g.screen_displayHeight, largestMapSide)},
                   EDITOR_mapParseToFile(game));
}

bool save(Game& game, std::string_view file, std::string_view text) {
    if (writeMapFile(game, file, text)) return true;
    debugLog(game, fmt::format("EDITOR: could not write {}", file));
    // No popup is opened here; the error is left in the globals to be shown from there.
    game.globals.pendingSaveError = "error1";
    return false;
}

}  // namespace

std::vector<MapPiece> EDITOR_mapParseToFile(Game& game) {
    std::vector<MapPiece> pieces;
    for (Instance* piece : placedPieces(game)) {
        // A piece caught in motion would otherwise be saved away from its place.
        pieces.push_back({&piece->objectType(), restingPlace(*piece) - canvasOrigin(game)});
    }
    return pieces;
}

bool EDITOR_mapSave(Game& game, std::string_view file) {
    const bool saved = EDITOR_mapSaveSilent(game, file);
    if (saved) openError(game, "edit10");
    return saved;
}

bool EDITOR_mapSaveSilent(Game& game, std::string_view file) {
    return save(game, file, mapText(canvasSize(game), EDITOR_mapParseToFile(game)));
}

bool EDITOR_mapSaveSilentPhone(Game& game, std::string_view file) {
    return save(game, file, trimmedMap(game));
}

std::string EDITOR_mapShareToUpload(Game& game, std::string_view separator) {
    const std::string map = trimmedMap(game);
    std::string upload;
    // The separator follows the last line too: the lines "a" and "b" with ";" give "a;b;".
    for (const std::string_view line : splitLines(map)) upload.append(line).append(separator);
    return upload;
}

bool EDITOR_mapSaveSilentFromHTTP(Game& game, std::string_view file, std::string_view text) {
    return writeMapFile(game, file, text);
}

// A file that cannot be read counts as empty text, which states no size. The pieces themselves are
// not checked.
bool isMapFile(Game& game, std::string_view file) {
    return parseMapSize(game.platform.files.read(file, FileBound::map).value_or("")).has_value();
}

void EDITOR_mapLoad(Game& game, std::string_view file) {
    for (const auto& [type, position] : readMapPieces(game, file)) {
        placePiece(game, *type, canvasOrigin(game) + position);
    }
    // Waits until all pieces stand, so that a tile can join one that the file lists later.
    joinTileEdges(game, game.globals.editor_layout_w);
}

}  // namespace omb
