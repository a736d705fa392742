/*
 * Draws pictures as widgets: still or animated ones, ones that vanish after a time, a background
 * and a tinted block. Each type draws itself in onDrawGui from its current fields, and the timed
 * one also counts its steps and destroys itself.
 */
#include "ui/picture.h"

#include "core/game.h"

namespace omb {

const ObjectType gui_gfx::type = defineType<gui_gfx>("gui_gfx", &par_gui::type);
const ObjectType gui_gfxTimed::type = defineType<gui_gfxTimed>("gui_gfxTimed", &par_gui::type);
const ObjectType gui_gfxBackground::type = defineType<gui_gfxBackground>("gui_gfxBackground", &par_gui::type);
const ObjectType gui_color::type = defineType<gui_color>("gui_color", &par_gui::type);

void PictureWidget::describe(Description& description) const {
    par_gui::describe(description);
    description.picture = spr;
}

void ScalablePicture::stretchTo(Vec2 size) {
    // A picture 32 wide stretched to 240 gets a scale of 7.5; spr must be set before this call.
    xscale = size.x / spr->width;
    yscale = size.y / spr->height;
}

void gui_gfx::onCreate(Game& /*game*/) {
    shadow = false;
    setFrameSpeed(0);
}

void gui_gfx::onDrawGui(Game& game) {
    // Set on each draw, so a changed animSpeed takes effect. At 0 the chosen subImage shows, which
    // is how the tutorial turns its pages.
    setFrameSpeed(animSpeed);
    drawShadowed(game.canvas, spr, animSpeed == 0 ? subImage : frame, position(), style(), *this);
}

void gui_gfxTimed::onStep(Game& game) {
    // The lifetime is counted in steps. If it is 60 and fade is on, a count of 30 gives opacity
    // 0.5 and a count of 60 gives 0; the next step destroys the picture.
    const double lifetime = time * roomSpeed;
    if (timeCounter >= lifetime) {
        game.world.destroy(*this);
        return;
    }
    ++timeCounter;
    if (fade) opacity = 1 - timeCounter / lifetime;
}

void gui_gfxTimed::onDrawGui(Game& game) {
    drawShadowed(game.canvas, spr, frame, position(), style(),
                 {.shadow = shadow, .shadowAlpha = shadow_opacity});
}

void gui_gfxBackground::onDrawGui(Game& game) {
    game.canvas.sprite(bck, 0, position());
}

void gui_gfxBackground::describe(Description& description) const {
    par_gui::describe(description);
    description.picture = bck;
}

void gui_color::onCreate(Game& /*game*/) {
    spr = &spr_block;
}

void gui_color::onDrawGui(Game& game) {
    game.canvas.sprite(spr, 0, position(), {.scale = {xscale, yscale}, .color = color, .alpha = opacity});
}

}  // namespace omb
