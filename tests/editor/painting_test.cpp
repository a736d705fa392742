/*
 * Paints and erases on the editor's canvas by pointer, mouse button and key, and compares the
 * pieces that a saved map would hold. Taps go through screen positions worked out from the current
 * view, so scrolling, the side panel and popups take part as they do in play. The later tests turn
 * to the catalogue of pieces, the mini map and the place of the panel on a wide screen.
 */
#include "core/save_files.h"
#include "editor/builder.h"
#include "editor/canvas.h"
#include "gameplay/pieces.h"
#include "ui/popup.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Painting, APieceReplacesAllButTheBackdropAndABackdropClearsTheCell) {
    Builder builder{rm_editorPhone};
    builder.paint("back_brick", 2, 3);
    builder.paint("coin", 2, 3);
    EXPECT_THAT(builder.pieces(), ElementsAre("back_brick 32 48", "coin 32 48"));
    builder.paint("enemyWalking", 2, 3);
    EXPECT_THAT(builder.pieces(), ElementsAre("back_brick 32 48", "enemyWalking 32 48"));
    builder.paint("key", 2, 3);
    EXPECT_THAT(builder.pieces(), ElementsAre("back_brick 32 48", "key 32 48"));
    builder.paint("back_earth", 2, 3);
    EXPECT_THAT(builder.pieces(), ElementsAre("back_earth 32 48"));

    // Back from the file, spikes are found only where they are drawn, not in the empty half of their cell.
    builder.paint("spikesUp", 2, 3);
    // Closing the editor and entering it again makes the pieces anew from the working file.
    builder.tap("btn_close");
    builder.tap("btn_editor");
    ASSERT_THAT(builder.pieces(), ElementsAre("back_earth 32 48", "spikesUp 32 48"));
    builder.select("brick");
    builder.tap("btn_eraser");
    // Seven above the middle is one pixel below the top of the cell. The spikes are not drawn
    // there, so the eraser finds the backdrop instead; the tap at four below the middle then meets
    // the spikes.
    builder.tap(builder.cell(2, 3) - Vec2{0, 7});
    EXPECT_THAT(builder.pieces(), ElementsAre("spikesUp 32 48"));
    builder.tap(builder.cell(2, 3) + Vec2{0, 4});
    EXPECT_THAT(builder.pieces(), IsEmpty());

    // Painted ones fill the whole cell.
    builder.paint("spikesUp", 2, 3);
    builder.select("brick");
    builder.tap("btn_eraser");
    builder.tap(builder.cell(2, 3) - Vec2{0, 7});
    EXPECT_THAT(builder.pieces(), IsEmpty());
}

TEST(Painting, APointerHeldAtACellsEdgeNeitherStacksNorReachesIntoTheNextCell) {
    Builder builder{rm_editorPhone};
    builder.paint("brick", 3, 3);
    builder.paint("brick", 2, 4);
    builder.select("key");
    // The middle is 8 into the cell, so 7.75 more is 15.75, a quarter of a pixel before the next
    // cell on the right and below. The bricks in those two cells would vanish if the stroke
    // reached over.
    builder.pointAt(builder.cell(2, 3) + Vec2{7.75, 7.75});
    builder.hold(Pointer::first, 40);
    builder.pointAt(builder.cell(2, 2) + Vec2{0, 7.75});
    // This erases in the cell above, right at its border with the key, which has to stay.
    builder.hold(Pointer::rightButton, 40);
    EXPECT_THAT(builder.pieces(), ElementsAre("brick 48 48", "brick 32 64", "key 32 48"));

    // A coin bobs above its cell, and is still found there by a stroke at the cell's bottom edge.
    builder.select("coin");
    builder.pointAt(builder.cell(4, 3) + Vec2{0, 7.75});
    builder.hold(Pointer::first, 40);
    builder.tap(builder.cell(4, 3) + Vec2{0, 7.75});
    EXPECT_THAT(builder.pieces(), ElementsAre("brick 48 48", "brick 32 64", "key 32 48", "coin 64 48"));
}

TEST(Painting, TheRightButtonAndCtrlEraseAndTheGroundShowsItsNewEdges) {
    Builder builder{rm_editorPhone, "#ROOM_SIZE,240,160,\n#brick,16,16,\n#brick,32,16,\n#brick,48,16,\n"};
    const Instance& middle = *placedPieces(builder.game())[1];
    // The frame adds up the neighbours on either side. Once the left brick is erased 2 remains, so
    // the 8 stood for the left one and the 2 for the right one.
    EXPECT_EQ(middle.frame, 2 + 8);

    // With a piece selected, a plain tap would paint; the right button and Ctrl have to erase all
    // the same.
    builder.select("earth");
    builder.pointAt(builder.cell(1, 1));
    builder.press(Pointer::rightButton);
    EXPECT_EQ(middle.frame, 2);
    builder.game().input.set(Key::ctrl, true);
    builder.tap(builder.cell(3, 1));
    EXPECT_THAT(builder.pieces(), ElementsAre("brick 32 16"));
}

TEST(Painting, OnlyAPressMeantForTheCanvasPaints) {
    Builder builder{rm_editorPhone};
    builder.select("brick");
    // One point on each side of the canvas. At x 64 the press still belongs to the panel, while
    // the tap at 65 further down paints the first cell.
    for (const Vec2 outside : {Vec2{64, 8}, Vec2{250, 8}, Vec2{100, -5}, Vec2{100, 170}})
        builder.tap(outside);

    builder.tap("btn_play");
    builder.confirm();
    builder.tap("btn_play");
    builder.game().input.set(Pointer::first, true);
    builder.pointAt(builder.cell(5, 5));
    builder.step();
    // The popup is taken away directly because confirming it would need a new press. The pointer
    // went down while the popup was open, and holding it on afterwards must not become a stroke.
    builder.game().world.destroy(*builder.game().world.each<gui_popup>().first());
    builder.hold(Pointer::first, 3);
    EXPECT_THAT(builder.pieces(), IsEmpty());

    builder.tap(Vec2{65, 8});
    EXPECT_THAT(builder.pieces(), ElementsAre("brick 0 0"));

    // Nor does a finger that is down as the editor is entered, whose eraser is selected.
    builder.files.written["temp.map"] = playableMap;
    builder.open(rm_playMenu);
    builder.game().input.set(Pointer::first, true);
    builder.pointAt(builder.cell(0, 3));
    builder.step();
    builder.open(rm_editorPhone);
    builder.step(3);
    EXPECT_EQ(builder.pieces().size(), 8U);
    // Only after the finger has been lifted does a tap erase the first brick, which takes the 8
    // pieces to 7.
    builder.game().input.set(Pointer::first, false);
    builder.tap(builder.cell(0, 3));
    EXPECT_EQ(builder.pieces().size(), 7U);
}

TEST(Painting, AnyStrokeCallsForANewTestPlay) {
    Builder builder{rm_editorPhone};
    builder.globals().game_levelDoable = true;
    // Saved as finished first, so the restart would bring that back if the stroke had not saved
    // the change. The stroke counts although the eraser meets an empty cell.
    JSON_ini_write(builder.game());
    builder.tap(builder.cell(1, 1));
    builder.restart();
    EXPECT_FALSE(builder.globals().game_levelDoable);
}

TEST(Painting, F4RemovesOnlyTheSamePieceInTheSamePlace) {
    Builder builder{rm_editor,
                    "#ROOM_SIZE,240,160,\n#back_brick,0,16,\n#coin,0,16,\n#coin,0,16,\n#coin,16,16,\n"};
    builder.globals().DEBUG_isBETA = true;
    // In beta mode the key leaves all four pieces. Without it, the second of the two equal coins
    // goes, while the backdrop in the same place and the same coin in another place stay.
    builder.press(Key::f4);
    EXPECT_EQ(builder.pieces().size(), 4U);
    builder.globals().DEBUG_isBETA = false;
    builder.press(Key::f4);
    EXPECT_THAT(builder.pieces(), ElementsAre("back_brick 0 16", "coin 0 16", "coin 16 16"));
}

TEST(Painting, TheEarlierRoutinesFindASinglePiece) {
    Builder builder{rm_editor, "#ROOM_SIZE,240,160,\n#back_brick,0,0,\n#crate,0,0,\n"};
    builder.select("door");
    builder.pointAt(builder.cell(0, 0));
    // One call takes away one piece: the backdrop goes and the crate in the same cell stays. The
    // mouse routine below then puts the door in the crate's place.
    EDITOR_canvasDrawTile_OLD(builder.game(), builder.editor(), true);
    EXPECT_THAT(builder.pieces(), ElementsAre("crate 0 0"));

    builder.game().input.set(Pointer::first, true);
    EDITOR_mouseControl_old(builder.game(), builder.editor());
    EXPECT_THAT(builder.pieces(), ElementsAre("door 0 0"));
    EXPECT_EQ(placedPieces(builder.game())[0]->depth, Depth::tileLayer);
}

TEST(Catalogue, TheGroupButtonVisitsEveryGroupAndComesBackToTheEraser) {
    const std::pair<RoomId, std::string> catalogues[] = {
        {rm_editorPhone,
         "1 Tiles,3 Backgr.,9 Main char.,10 Key,11 Exit,12 Coins,14 Enemies,19 Traps,30 Objects,0 Erase,"
         "35 weight"},
        {rm_editor,
         "1 t_dirt,5 t_dirt_bk,16 t_rock,20 t_rock_bk,31 t_stone,42 t_stone_bk,57 t_metal,59 details,"
         "68 traps,79 chars,85 dyn.,0 none,97 lantern"},
    };
    for (const auto& [room, expected] : catalogues) {
        Builder builder{room};
        // A reference, so it follows the taps below. The loop has to tap before it tests, because
        // the index starts at 0, the value that ends it.
        const std::size_t& index = builder.editor().tileCurrentIndex;
        const auto& label = builder.widget<gui_label>("lab_tileType");
        std::string visited;
        do {
            builder.tap("btn_search");
            visited += std::to_string(index) + ' ' + label.text + ',';
            EXPECT_LE(textWidth(*label.t_font, label.text), 60);
        } while (index != 0);
        // One step back from the eraser goes round to the last piece, whose number and name end
        // the expected text.
        builder.tap("btn_tileUp");
        EXPECT_EQ(visited + std::to_string(index) + ' ' + std::string{builder.selected()}, expected);
        EXPECT_EQ(builder.widget<gui_gfx>("gfx_selected").spr, pieceNamed(builder.selected()).sprite);
        EXPECT_THAT(builder.pieces(), IsEmpty());
    }
}

TEST(Scrolling, KeysAndArrowsStopAtTheCanvassEdgesAndTheMiniMapFollows) {
    Builder builder{rm_editorPhone};
    const auto& pointer = builder.widget<gui_gfx>("gfx_mapPointer");
    builder.hold(Key::left, 2);
    builder.hold(Key::up, 2);
    EXPECT_EQ(pointer.position(), (Vec2{36, 56}));

    builder.hold(Key::right, 200);
    builder.pointAt(builder.widget<gui_buttonHoldable>("btn_dirDown").centre());
    builder.hold(Pointer::first, 100);
    // The view shows 176 by 160 of a 720 by 480 canvas that begins at x 64, so its corner can go
    // as far as 64 + 720 - 176 = 608 and 480 - 160 = 320.
    EXPECT_EQ(builder.view(), (Vec2{608, 320}));
    EXPECT_DOUBLE_EQ(pointer.x(), 36 + 544.0 / 784 * 18);
    EXPECT_DOUBLE_EQ(pointer.y(), 64);

    builder.hold(Key::left, 1);
    builder.select("earth");
    // The last pixel of the screen must still reach the last cell, at 720 - 16 = 704 and 480 - 16
    // = 464.
    builder.tap(Vec2{239, 159});
    EXPECT_THAT(builder.pieces(), ElementsAre("earth 704 464"));
}

TEST(Scrolling, ThePanelStaysOnItsPictureAfterAScreenWithBands) {
    Builder builder{rm_editorPhone};
    // This display is wider in shape than the 240 by 160 picture, which gives the play menu a
    // margin at the sides. If the editor kept that margin, its panel would be shifted and the tap
    // would miss its cell.
    builder.machine.display = {600, 320};
    builder.globals().DEBUG_SCREEN = false;
    builder.open(rm_playMenu);
    ASSERT_GT(builder.globals().screen_guiMargin_w, 0);
    builder.tap("btn_editor");
    EXPECT_EQ(builder.widget("btn_close").position(), (Vec2{1, 1}));
    builder.select("brick");
    builder.tap(builder.cell(0, 0));
    EXPECT_THAT(builder.pieces(), ElementsAre("brick 0 0"));
}

}  // namespace
}  // namespace omb
