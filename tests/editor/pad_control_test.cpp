/*
 * Drives the editor with a gamepad alone, apart from one key that opens a popup. The left shoulder
 * leads from the panel's buttons to a pointer on the canvas and the right one leads back, and the
 * same buttons mean different things on either side.
 */
#include "editor/pad_control.h"

#include "editor/builder.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The extra step after the release lets the game see the stick at rest, so that the next push
// counts as a new one.
void push(Builder& builder, PadAxis axis, double value, int frames) {
    builder.game().input.setAxis(axis, value);
    builder.step(frames);
    builder.game().input.setAxis(axis, 0);
    builder.step();
}

TEST(EditorGamepad, AShoulderSwitchesBetweenThePanelAndPainting) {
    Builder builder{rm_editorPhone, {}, onGamepad()};
    EXPECT_EQ(builder.focus(), "btn_play");
    push(builder, PadAxis::rightY, 1, 5);
    EXPECT_EQ(builder.selected(), "brick");
    builder.press(PadButton::stickRight);
    push(builder, PadAxis::rightY, -1, 5);

    builder.press(PadButton::shoulderLeft);
    EXPECT_EQ(builder.focus(), "");
    builder.press(PadButton::face1);
    builder.press(PadButton::down);
    // The stroke with the button held paints the cells at 0, 16 and 32. One press to the left then
    // goes back to 16, where face2 erases, which leaves the gap in the list below.
    builder.game().input.set(PadButton::face1, true);
    push(builder, PadAxis::leftX, 1, 4);
    builder.game().input.set(PadButton::face1, false);
    builder.press(PadButton::left);
    builder.press(PadButton::face2);
    EXPECT_THAT(builder.pieces(), ElementsAre("earth 0 0", "earth 0 16", "earth 32 16"));

    builder.press(PadButton::shoulderRight);
    EXPECT_EQ(builder.focus(), "btn_play");
    // The button that erased on the canvas leaves the editor from the panel, and the working file
    // then holds the painted level.
    builder.press(PadButton::face2);
    EXPECT_EQ(builder.room(), rm_mainMenu);
    EXPECT_EQ(builder.files.read("temp.map"),
              "#ROOM_SIZE,720,480,\n#earth,0,0,\n#earth,0,16,\n#earth,32,16,\n");
}

TEST(EditorGamepad, ThePointerStaysOnTheCanvasAndInView) {
    Builder builder{rm_editorPhone, playableMap, onGamepad()};
    const editorPointer& pointer = *builder.game().world.each<editorPointer>().first();
    builder.press(PadButton::shoulderLeft);
    // A tilt of 0.2 is too small to move the pointer, and a press up at the top edge has no
    // effect. The canvas begins at x 64, so this is its first cell.
    push(builder, PadAxis::leftX, 0.2, 20);
    builder.press(PadButton::up);
    EXPECT_EQ((Vec2{pointer.xx, pointer.yy}), (Vec2{64, 0}));

    push(builder, PadAxis::leftX, 1, 60);
    push(builder, PadAxis::leftY, 1, 60);
    builder.press(PadButton::right);
    // The last cell of a 320 by 240 canvas begins at 64 + 320 - 16 = 368 and 240 - 16 = 224.
    EXPECT_EQ(pointer.position(), (Vec2{368, 224}));
    EXPECT_EQ(pointer.xx, 368);
    EXPECT_EQ(builder.view(), (Vec2{208, 80}));
    push(builder, PadAxis::leftX, -1, 60);
    EXPECT_EQ(builder.view(), (Vec2{64, 80}));
}

TEST(EditorGamepad, ThePressThatClosesAPopupDoesNotPaint) {
    Builder builder{rm_editorPhone, {}, onGamepad()};
    builder.select("brick");
    builder.press(PadButton::shoulderLeft);
    builder.press(Key::f5);
    ASSERT_EQ(builder.popup(), "edit12");
    // The first of these frames closes the popup while the button stays down for the others. With
    // a brick selected, a stroke would leave a piece behind.
    builder.hold(PadButton::face1, 4);
    EXPECT_EQ(builder.popup(), "");
    EXPECT_THAT(builder.pieces(), IsEmpty());
}

}  // namespace
}  // namespace omb
