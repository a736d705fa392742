/*
 * Draws a shadowed text at the widget's position, through a `drawText` that derived widgets can
 * call with another position.
 */
#include "ui/label.h"

#include "core/game.h"

namespace omb {

const ObjectType gui_label::type = defineType<gui_label>("gui_label", &par_gui::type);

void gui_label::onCreate(Game& game) {
    // `t_font` starts as null, so a font is set here before the first drawing.
    t_font = game.globals.font_fontDefault;
}

void gui_label::onDrawGui(Game& game) {
    drawText(game.canvas, position());
}

void gui_label::drawText(Canvas& canvas, Vec2 at) const {
    drawShadowed(canvas, text, at, {.font = t_font, .color = t_color, .hAlign = t_hAlign, .vAlign = t_vAlign},
                 *this);
}

void gui_label::describe(Description& description) const {
    par_gui::describe(description);
    description.add("text", text);
}

}  // namespace omb
