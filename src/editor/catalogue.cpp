/*
 * Builds a cursor's two parallel lists, piece types and group texts, and moves an index round
 * them. A generate function has to run before any move, because the eraser it puts at entry 0
 * keeps the count above zero for the modulo. The moves change nothing but the index; moveCursor
 * pairs one with the redraw, so that the preview and the holder follow the selection.
 */
#include "editor/catalogue.h"

#include <algorithm>

#include "core/game.h"
#include "gameplay/pieces.h"

namespace omb {
namespace {

using enum PieceSet;

constexpr Vec2 previewPlace{-500, -500};

// One text may cover several sets, as "chars" does for the start and the enemies. The move to the
// next group then passes them as one run.
struct Group {
    std::string_view classText;
    std::initializer_list<PieceSet> sets;
};

// Assigning the first entries drops whatever the cursor held before. Each type is pushed together
// with its text, which keeps the indices of both lists matched.
void fill(PieceCursor& cursor, std::string_view eraserText, std::initializer_list<Group> groups) {
    cursor.piecesListObj = {&editorEraser};
    cursor.piecesListClass = {eraserText};
    cursor.tileCurrentIndex = 0;
    for (const Group& group : groups) {
        for (const ObjectType* type : piecesOf(group.sets)) {
            cursor.piecesListObj.push_back(type);
            cursor.piecesListClass.push_back(group.classText);
        }
    }
}

}  // namespace

const ObjectType editorEraser{"editorEraser", nullptr, &spr_eraser};

void EDITOR_generatePieceListPhone(PieceCursor& cursor) {
    fill(cursor, "Erase",
         {{"Tiles", {touchTiles}},
          {"Backgr.", {touchBackdrops}},
          {"Main char.", {start}},
          {"Key", {key}},
          {"Exit", {door}},
          {"Coins", {coins}},
          {"Enemies", {enemies}},
          {"Traps", {traps}},
          {"Objects", {objects}}});
}

void EDITOR_generatePieceList(PieceCursor& cursor) {
    fill(cursor, "none",
         {{"t_dirt", {dirt}},
          {"t_dirt_bk", {dirtBackdrops}},
          {"t_rock", {rock}},
          {"t_rock_bk", {rockBackdrops}},
          {"t_stone", {stone}},
          {"t_stone_bk", {stoneBackdrops}},
          {"t_metal", {metal}},
          {"details", {details}},
          {"traps", {traps}},
          {"chars", {start, enemies}},
          {"dyn.", {coins, chest, key, door, objects, lights}}});
}

void EDITOR_tileNext(PieceCursor& cursor) {
    cursor.tileCurrentIndex = (cursor.tileCurrentIndex + 1) % cursor.piecesListObj.size();
}

void EDITOR_tilePrev(PieceCursor& cursor) {
    const std::size_t count = cursor.piecesListObj.size();
    // Adding the count first keeps the unsigned sum from going below zero: with 10 entries, index
    // 0 gives (0 + 10 - 1) % 10 = 9.
    cursor.tileCurrentIndex = (cursor.tileCurrentIndex + count - 1) % count;
}

void EDITOR_tileEraser(PieceCursor& cursor) {
    cursor.tileCurrentIndex = 0;
}

void EDITOR_tileFindNextGroup(PieceCursor& cursor) {
    const std::string_view group = cursor.piecesListClass[cursor.tileCurrentIndex];
    // The step comes before the test, since the current entry always matches its own group.
    // Stopping at 0 makes the last group lead to the eraser, and ends the loop even if every text
    // were the same.
    do {
        EDITOR_tileNext(cursor);
    } while (cursor.tileCurrentIndex != 0 && cursor.piecesListClass[cursor.tileCurrentIndex] == group);
}

void EDITOR_layoutPaintTile(Game& game, PieceCursor& cursor) {
    // Without this, every change of selection would leave another instance in the world.
    game.world.destroy(cursor.tileCurrentObj);
    cursor.tileCurrentObj = game.world.create(*cursor.piecesListObj[cursor.tileCurrentIndex], previewPlace);

    // The holder must have been created and assigned by now, as it is used unchecked.
    gui_gfx& holder = *cursor.tileCurrentHolder;
    holder.spr = cursor.tileCurrentObj->sprite();
    // Each axis shrinks by itself: a sprite two cells wide and one high gets the scales 0.5 and 1.
    // Smaller sprites keep their size.
    holder.xscale = std::min(1.0, cellSize / holder.spr->size().x);
    holder.yscale = std::min(1.0, cellSize / holder.spr->size().y);
}

void moveCursor(Game& game, PieceCursor& cursor, void (*move)(PieceCursor&)) {
    move(cursor);
    EDITOR_layoutPaintTile(game, cursor);
}

}  // namespace omb
