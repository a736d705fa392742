/*
 * Gives three kinds of button a common face and, for two of them, a common latch. The frame is
 * only the look, while `state` carries the press to an owner who polls it. The latching kinds set
 * `state` on a release over them; the holdable one sets it on the press and clears it on release.
 */
#include "ui/button.h"

#include "core/game.h"
#include "core/sound.h"
#include "ui/pointer.h"

namespace omb {
namespace {

constexpr double pressedFrame = 1;

bool isPointerOver(const Game& game, const ObjectType& type) {
    for (const Instance& widget : game.world.each(type)) {
        if (widget.covers(pointerThroughView(game))) return true;
    }
    return false;
}

}  // namespace

const ObjectType gui_button::type = defineType<gui_button>("gui_button", &par_gui::type);
const ObjectType gui_buttonHoldable::type =
    defineType<gui_buttonHoldable>("gui_buttonHoldable", &par_gui::type);
const ObjectType gui_buttonDrag_DEPRECATED::type =
    defineType<gui_buttonDrag_DEPRECATED>("gui_buttonDrag_DEPRECATED", &par_gui::type);

void ButtonFace::setPicture(const Sprite* picture) {
    spr = picture;
    setMask(picture);
}

void ButtonFace::onCreate(Game& game) {
    t_font = game.globals.font_fontDefault;
    // The press handlers choose the frame themselves, so it must not advance on its own.
    setFrameSpeed(0);
}

void ButtonFace::describe(Description& description) const {
    PictureWidget::describe(description);
    description.add("text", text);
    description.add("state", state);
}

void ButtonFace::drawFace(Canvas& canvas, const Shadow& captionShadow, double opacity) {
    canvas.sprite(spr, frame, position(), {.color = btn_tint, .alpha = opacity});
    canvas.sprite(btn_hilight, frame, position(), {.alpha = opacity});
    drawShadowed(canvas, text, centre() + Vec2{t_offsetX, t_offsetY},
                 {.font = t_font, .color = t_color, .hAlign = t_halign, .vAlign = t_valign}, captionShadow);
    setMask(spr);
}

// Only the pressed frame is reset; an animation that has reached another frame keeps its place.
void ButtonFace::showReleased() {
    if (frame == pressedFrame) frame = 0;
}

bool LatchingButton::handleRelease(Game& game) {
    // Comes before the hit test, so a release elsewhere still ends the pressed look, though it
    // latches nothing.
    showReleased();
    if (!GUI_clickLeftReleased_check(game, *this)) return false;
    state = 1;
    SOUND_playSound(game, Sound::click);
    return true;
}

void gui_button::onPointerPressed(Game& game) {
    // Changes the look alone; `state` waits for the release.
    if (isInteractable(game, *this) && covers(game.pointerInGui())) frame = pressedFrame;
}

void gui_button::onPointerReleased(Game& game) {
    if (isInteractable(game, *this)) handleRelease(game);
}

void gui_button::onDrawGui(Game& game) {
    // Replaces the speed of 0 set at creation, and picks up a changed `animSpeed` at the next
    // draw.
    if (animated) setFrameSpeed(animSpeed);
    drawFace(game.canvas, captionShadow());
}

void gui_buttonHoldable::onCreate(Game& game) {
    ButtonFace::onCreate(game);
    shadow = false;
}

void gui_buttonHoldable::onPointerPressed(Game& game) {
    if (!isInteractable(game, *this) || !GUI_clickLeftPressed_check(game, *this)) return;
    state = 1;
    frame = pressedFrame;
}

void gui_buttonHoldable::onPointerReleased(Game& /*game*/) {
    // There is no hit test, so letting go anywhere ends the hold. This also runs while hidden, or
    // a button hidden during a hold would stay at 1.
    state = 0;
    if (visible) showReleased();
}

void gui_buttonHoldable::onDrawGui(Game& game) {
    // The button is itself a Shadow, so its own fields style the caption.
    drawFace(game.canvas, *this);
}

void gui_buttonDrag_DEPRECATED::onPointerPressed(Game& game) {
    if (!visible || !GUI_clickLeftPressed_check(game, *this)) return;
    frame = pressedFrame;
    mouse_press = game.pointerInRoom().y;
}

void gui_buttonDrag_DEPRECATED::onPointerReleased(Game& game) {
    // The height is noted only when the release latched the button; otherwise the earlier value
    // stays. Like `mouse_press` it is in room coordinates, so the two can be compared.
    if (visible && handleRelease(game)) mouse_release = game.pointerInRoom().y;
}

void gui_buttonDrag_DEPRECATED::onDrawGui(Game& game) {
    drawFace(game.canvas, captionShadow(), btn_alpha);
}

bool GUI_verifyMouseOverGui(const Game& game) {
    return isPointerOver(game, par_gui::type);
}

bool GUI_verifyMouseOverGuiButton(const Game& game) {
    // Holdable and drag buttons are not counted: their types descend from par_gui, not from
    // gui_button.
    return isPointerOver(game, gui_button::type);
}

}  // namespace omb
