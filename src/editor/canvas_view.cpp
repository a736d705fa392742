/*
 * Scrolls the canvas by moving the area of the second screen view. That rectangle is the one piece
 * of state here: scrolling clamps and rewrites it, and the pointer on the small map is derived
 * from it. Held keys go through the same single step that other callers of EDITOR_mapScroll use,
 * so they all obey one set of bounds.
 */
#include "editor/canvas_view.h"

#include <algorithm>

#include "editor/canvas.h"

namespace omb {
namespace {

constexpr Rect panelArea{0, 0, 64, 160};
constexpr Rect firstCanvasArea{64, 0, 176, 160};
constexpr double zoom = 4;

constexpr std::pair<Key, Direction> arrowKeys[] = {{Key::right, Direction::right},
                                                   {Key::left, Direction::left},
                                                   {Key::up, Direction::up},
                                                   {Key::down, Direction::down}};

View viewOf(Rect area) {
    return {.visible = true,
            .area = area,
            .port = {area.x * zoom, area.y * zoom, area.width * zoom, area.height * zoom}};
}

}  // namespace

Screen editorViews() {
    // The GUI spans both areas before zoom: 64 + 176 = 240 wide and 160 high.
    return {.views = {viewOf(panelArea), viewOf(firstCanvasArea)},
            .guiSize = {firstCanvasArea.right(), firstCanvasArea.bottom()}};
}

// Index 1 relies on the panel coming first in editorViews. The result refers to the live screen,
// so writing to it scrolls.
Rect& canvasView(Game& game) {
    return game.screen.views[1].area;
}

Vec2 stepTowards(Direction direction) {
    switch (direction) {
        case Direction::down: return {0, 1};
        case Direction::up: return {0, -1};
        case Direction::right: return {1, 0};
        case Direction::left: return {-1, 0};
    }
    return {};
}

void EDITOR_mapScroll(Game& game, Direction direction) {
    Rect& view = canvasView(game);
    const Size room = game.room().size;
    const Vec2 moved = view.corner() + stepTowards(direction) * game.globals.editor_scrollSpeed;
    // The origin bound is applied last and wins over the far edge. In a room 480 wide, x stops at
    // 480 - 176 = 304.
    view.x = std::max(std::min(moved.x, room.width - view.width), canvasOrigin(game).x);
    view.y = std::min(std::max(moved.y, 0.0), room.height - view.height);
}

void EDITOR_keyControl_update(Game& game) {
    // Held keys add up, so right and up together scroll diagonally.
    for (const auto& [key, direction] : arrowKeys) {
        if (game.input.held(key)) EDITOR_mapScroll(game, direction);
    }
}

void EDITOR_updteMapPointerPos(Game& game, const MiniMap& map, Instance& pointer) {
    pointer.moveTo(mapPoint(canvasView(game).corner() - canvasOrigin(game), areaOf(game.room().size),
                            {map.mapMapX, map.mapMapY, map.mapMapSizeW, map.mapMapSizeH}));
}

}  // namespace omb
