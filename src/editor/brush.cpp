/*
 * Turns held pointer buttons into changes of the canvas. The press watcher decides whether the
 * brush may paint, the mouse control turns a held pointer into a stroke, and the stroke gathers
 * the pieces under the point and hands them to `changeCell`. The two older routes take no notice
 * of the press watcher.
 */
#include "editor/brush.h"

#include "core/game.h"
#include "editor/canvas.h"

namespace omb {
namespace {

/// A backdrop, and what stands in front of it.
constexpr std::size_t piecesInCell = 2;

/// A pointer that is dragged out of the window goes on reporting positions, which lie in no view.
bool isHeldOnCanvas(Game& game) {
    if (!game.input.held(Pointer::first) && !game.input.held(Pointer::rightButton)) return false;
    const Rect screen{0, 0, game.screen.guiSize.x, game.screen.guiSize.y};
    const Vec2 point = game.pointerInRoom();
    return screen.contains(game.pointerInGui()) && areaOf(game.room().size).contains(point) &&
           point.x > canvasOrigin(game).x;
}

bool isErasing(const Input& input) {
    return input.held(Key::ctrl) || input.held(Pointer::rightButton);
}

void stroke(Game& game, const ObjectType* piece, Vec2 point, std::size_t mostFound) {
    // The flag is cleared by the first stroke, so holding the button does not write the save file
    // again every frame.
    if (game.globals.game_levelDoable) forgetTestPlay(game);
    // The pieces are gathered before `changeCell` runs, so the new piece is never among those to
    // remove.
    changeCell(game, point, piece, placedPiecesAt(game, point, mostFound));
}

}  // namespace

void watchPresses(const Game& game, Brush& brush) {
    const Input& input = game.input;
    const bool pressed = input.pressed(Pointer::first) || input.pressed(Pointer::rightButton) ||
                         input.pressed(PadButton::face1) || input.pressed(PadButton::face2);
    // A press made while the popup is still open leaves the brush waiting, so the click that
    // closes it does not paint. After that, a press frees the brush in the same frame.
    brush.waitsForPress = game.globals.game_popupOn || (brush.waitsForPress && !pressed);
}

void EDITOR_canvasDrawTile(Game& game, const PieceCursor& cursor, bool erase, Vec2 point) {
    stroke(game, erase ? nullptr : cursor.selectedPiece(), point, piecesInCell);
}

void EDITOR_mouseControl(Game& game, const Brush& brush) {
    if (!brush.waitsForPress && isHeldOnCanvas(game))
        EDITOR_canvasDrawTile(game, brush, isErasing(game.input), game.pointerInRoom());
}

void EDITOR_canvasDrawTile_OLD(Game& game, const PieceCursor& cursor, bool erase) {
    stroke(game, erase ? nullptr : cursor.selectedPiece(), game.pointerInRoom(), 1);
}

void EDITOR_mouseControl_old(Game& game, const PieceCursor& cursor) {
    if (!isHeldOnCanvas(game)) return;
    const Vec2 point = game.pointerInRoom();
    const auto liesInRoom = [](const Instance& instance) { return !instance.takes(Event::drawGui); };
    // The old instance is looked up before the new one is created, so the search cannot hit the
    // new one.
    if (Instance* found = game.world.find(pixelUnder(point), liesInRoom)) game.world.destroy(*found);
    if (const ObjectType* piece = cursor.selectedPiece(); piece && !isErasing(game.input))
        game.world.create(*piece, cellAt(game, point)).depth = Depth::tileLayer;
}

}  // namespace omb
