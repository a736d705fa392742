/*
 * Lets a gamepad work the canvas through a pointer that has two positions: a fine one in xx and
 * yy, which movement adds to, and the instance's own place, which is snapped to a cell. Drawing
 * uses the fine point, while the view follows the cell. The shoulder buttons switch between
 * painting and working the panel, and the right stick selects pieces in both modes.
 * startPadControl has to run first, since the update does nothing without a pointer.
 */
#include "editor/pad_control.h"

#include <algorithm>

#include "editor/canvas.h"
#include "editor/canvas_view.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr double deadZone = 0.25;
constexpr double blinkSpeed = 0.33;
/// At a full push, in scroll steps a frame.
constexpr double stickSpeed = 2;

/// Where a view starts once it has moved as little as will show the cell.
double showing(double cell, double viewStart, double viewLength) {
    // For a view at 64 with length 176, a cell at 240 lies just past the end, so the start becomes
    // 240 - 176 + cellSize, one cell further on. A cell at 50 pulls the start back to 50, and one
    // at 100 leaves it at 64.
    return cell >= viewStart + viewLength ? cell - viewLength + cellSize : std::min(viewStart, cell);
}

void switchMode(EditorController& con, editorPointer& pointer) {
    con.padPainting = !con.padPainting;
    pointer.setSprite(con.padPainting ? &spr_editorPointer_green : &spr_editorPointer_orange);
    // The panel's focus marker shows only while the pad works the panel. It may not exist, hence
    // the test.
    if (con.guiSelector) con.guiSelector->visible = !con.padPainting;
}

void paint(Game& game, const Brush& brush, editorPointer& pointer) {
    const Input& input = game.input;
    if (const Vec2 stick{input.axis(PadAxis::leftX), input.axis(PadAxis::leftY)}; stick != Vec2{}) {
        // With a scroll speed of 1, a push of 0.7 gives 0.7 * 2 * 1 = 1.4, which is rounded to 1
        // pixel.
        const Vec2 offset = stick * stickSpeed * game.globals.editor_scrollSpeed;
        EDITOR_movePadPointer(game, pointer, {std::round(offset.x), std::round(offset.y)});
    }
    for (const auto& [button, direction] : dPad) {
        // One cell for each press, not for each frame that the button is held.
        if (input.pressed(button)) EDITOR_movePadPointer(game, pointer, stepTowards(direction) * cellSize);
    }

    // Only drawing waits; the pointer has already moved.
    if (brush.waitsForPress) return;
    if (input.held(PadButton::face1)) EDITOR_canvasDrawTile(game, brush, false, {pointer.xx, pointer.yy});
    if (input.held(PadButton::face2)) EDITOR_canvasDrawTile(game, brush, true, {pointer.xx, pointer.yy});
}

void chooseEntry(Game& game, PieceCursor& cursor, PadControl& pad) {
    const double push = game.input.axis(PadAxis::rightY);
    if (push != 0 && pad.padTileIsChangeable)
        moveCursor(game, cursor, push > 0 ? EDITOR_tileNext : EDITOR_tilePrev);
    // One push moves one entry: the flag stays false until the stick is back at 0, however long it
    // is held.
    pad.padTileIsChangeable = push == 0;
    if (game.input.pressed(PadButton::stickRight)) moveCursor(game, cursor, EDITOR_tileFindNextGroup);
}

}  // namespace

const ObjectType editorPointer::type =
    defineType<editorPointer>("editorPointer", nullptr, &spr_editorPointer_orange);

// The fine position starts where the pointer was created, so the first movement continues from the
// cell that is shown.
void editorPointer::onCreate(Game& /*game*/) {
    xx = x();
    yy = y();
    depth = Depth::focusMarker;
    setFrameSpeed(blinkSpeed);
}

void editorPointer::describe(Description& description) const {
    description.add("xx", xx);
    description.add("yy", yy);
}

void startPadControl(Game& game, PadControl& pad) {
    // The sticks are compared with exactly 0 in paint and chooseEntry, so a stick at rest must not
    // report small values.
    game.input.setDeadZone(deadZone);
    pad.padPointer = game.world.create<editorPointer>(canvasOrigin(game));
}

void EDITOR_padControl_update(Game& game, EditorController& con, PadControl& pad) {
    if (!pad.padPointer) return;
    const Input& input = game.input;
    if (input.pressed(PadButton::shoulderLeft) || input.pressed(PadButton::shoulderRight))
        switchMode(con, *pad.padPointer);

    // The button face2 draws in one mode and leaves the editor in the other, so the two must stay
    // exclusive.
    if (con.padPainting) {
        paint(game, con, *pad.padPointer);
    } else if (input.pressed(PadButton::face2)) {
        con.leave(game, rm_mainMenu);
    }
    chooseEntry(game, con, pad);
}

void EDITOR_movePadPointer(Game& game, editorPointer& pointer, Vec2 offset) {
    pointer.xx += offset.x;
    pointer.yy += offset.y;

    const Rect room = areaOf(game.room().size);
    const Vec2 cell = cellAt(game, {pointer.xx, pointer.yy});
    pointer.moveTo({std::max(std::min(cell.x, room.width - cellSize), canvasOrigin(game).x),
                    std::min(std::max(cell.y, 0.0), room.height - cellSize)});
    // Where the bounds moved the cell, the fine position is pulled back too. Otherwise pushing
    // against an edge would pile up distance that has to be undone before the pointer turns round.
    // Inside the bounds the remainder within the cell is kept, so that small pushes add up to a
    // step.
    if (pointer.x() != cell.x) pointer.xx = pointer.x();
    if (pointer.y() != cell.y) pointer.yy = pointer.y();

    Rect& view = canvasView(game);
    view.x = showing(pointer.x(), view.x, view.width);
    view.y = showing(pointer.y(), view.y, view.height);
}

}  // namespace omb
