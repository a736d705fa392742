/*
 * Finds, places and removes the pieces of the level being edited, which share the world with the
 * editor's own instances and are told apart by position and depth. Searches and comparisons go by
 * a piece's resting place, not by where its motion has carried it. A change to a cell places the
 * new piece, removes those it replaces and then joins the tile edges around it.
 */
#include "editor/canvas.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "assets/pictures.h"
#include "core/debug_log.h"
#include "core/game.h"
#include "core/save_files.h"
#include "gameplay/pieces.h"
#include "gameplay/tile_edges.h"

namespace omb {
namespace {

bool isPlaced(const Game& game, const Instance& instance) {
    return instance.x() >= game.globals.editor_layout_w && instance.depth <= Depth::tileLayer &&
           instance.depth >= Depth::pickupLayer;
}

}  // namespace

Vec2 canvasOrigin(const Game& game) {
    return {1.0 * game.globals.editor_layout_w, 0};
}

Size canvasSize(Game& game) {
    const Size room = game.room().size;
    return {room.width - game.globals.editor_layout_w, room.height};
}

Box pixelUnder(Vec2 point) {
    // Flooring, unlike truncation, also rounds down left of or above the origin.
    return pixelAt({std::floor(point.x), std::floor(point.y)});
}

Vec2 cellAt(const Game& game, Vec2 point) {
    // Cells are counted from the canvas origin, not from the room's. With an origin at 100 and
    // cells of 32, x = 170 gives 70 / 32 = 2.19, so cell 2, which starts at 164.
    const Vec2 inCells = (point - canvasOrigin(game)) / cellSize;
    return canvasOrigin(game) + Vec2{std::floor(inCells.x), std::floor(inCells.y)} * cellSize;
}

std::vector<Instance*> placedPieces(Game& game) {
    // A separate list lets callers destroy pieces while they walk through it.
    std::vector<Instance*> pieces;
    for (Instance& instance : game.world.all()) {
        if (isPlaced(game, instance)) pieces.push_back(&instance);
    }
    return pieces;
}

std::vector<Instance*> placedPiecesAt(Game& game, Vec2 point, std::size_t most) {
    const Box pixel = pixelUnder(point);
    // A piece that bobs may have risen clear of the point.
    const Box withAbove{pixel.left, pixel.top - cellSize, pixel.right, pixel.bottom};

    std::vector<Instance*> found;
    const auto isNextFound = [&](Instance& piece) {
        // The taller box merely finds candidates; this test decides by the resting shape. Pieces
        // already found are refused, or the search could return the same one again.
        return isPlaced(game, piece) && piece.shapeAt(restingPlace(piece)).overlaps(pixel) &&
               std::ranges::find(found, &piece) == found.end();
    };
    while (found.size() < most) {
        Instance* piece = game.world.find(withAbove, isNextFound);
        if (!piece) break;
        found.push_back(piece);
    }
    return found;
}

int EDITOR_setTileDepth(const ObjectType& type) {
    // A type without a parent counts as a tile, whatever else it is.
    if (!type.parent) return Depth::tileLayer;
    const bool isPickup = type.isA(par_collectable::type) || type.isA(par_key::type);
    return isPickup ? Depth::pickupLayer : Depth::objectLayer;
}

bool EDITOR_isTileDeleteable(const Instance& oldPiece, const Instance& newPiece) {
    // A tile survives when an object or pickup is put on it. A new tile removes whatever was
    // found, and an object or pickup removes other objects and pickups.
    return oldPiece.depth != Depth::tileLayer || newPiece.depth == Depth::tileLayer;
}

Instance& placePiece(Game& game, const ObjectType& type, Vec2 position) {
    Instance& piece = game.world.create(type, position);
    piece.depth = EDITOR_setTileDepth(type);
    return piece;
}

void changeCell(Game& game, Vec2 point, const ObjectType* type, const std::vector<Instance*>& found) {
    const Vec2 cell = cellAt(game, point);
    // Created before the old pieces go, since its depth decides which of them do. With no type
    // there is no new piece, and all that was found is destroyed.
    Instance* newPiece = type ? &placePiece(game, *type, cell) : nullptr;
    if (newPiece) newPiece->setMask(&spr_mask);
    for (Instance* oldPiece : found) {
        if (!newPiece || EDITOR_isTileDeleteable(*oldPiece, *newPiece)) game.world.destroy(*oldPiece);
    }
    joinTileEdgesAround(game, cell, game.globals.editor_layout_w);
}

void EDITOR_mapClear(Game& game) {
    for (Instance* piece : placedPieces(game)) game.world.destroy(*piece);
}

void EDITOR_purgeLevel(Game& game) {
    std::set<std::tuple<std::string_view, double, double>> seen;
    for (Instance* piece : placedPieces(game)) {
        const Vec2 place = restingPlace(*piece);
        // The first piece of a type at a place stays, and later ones fail to enter the set and go.
        // Different types may share a place.
        if (!seen.emplace(piece->objectType().name, place.x, place.y).second) game.world.destroy(*piece);
    }
}

Size EDITOR_getMapLimits(Game& game) {
    // An empty level still measures one cell. With cells of 32, a piece at x = 64 makes the width
    // 96.
    Size limits{cellSize, cellSize};
    for (Instance* piece : placedPieces(game)) {
        const Vec2 place = restingPlace(*piece) - canvasOrigin(game);
        limits.width = std::max(limits.width, roundPixel(place.x) + cellSize);
        limits.height = std::max(limits.height, roundPixel(place.y) + cellSize);
    }
    return limits;
}

void forgetTestPlay(Game& game) {
    game.globals.game_levelDoable = false;
    JSON_ini_write(game);
    debugLog(game, "EDITOR: the level has changed, and needs a new test play");
}

}  // namespace omb
