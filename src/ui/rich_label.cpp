/*
 * Draws a label whose text has marks in it, by laying the text out afresh at each draw and drawing
 * the pieces one by one. Both drawing paths share drawRichText and differ only in the shadow they
 * pass.
 */
#include "ui/rich_label.h"

#include "core/game.h"
#include "ui/rich_text.h"

namespace omb {
namespace {

void drawRichText(Canvas& canvas, const gui_labelSpecial& label, const Shadow& shadow) {
    const RichTextStyle style{.font = label.t_font,
                              .iconWidth = label.iconSprite->width,
                              .maxWidth = label.t_maxW,
                              .lineGap = label.t_vSpace,
                              .hAlign = label.t_hAlign,
                              .vAlign = label.t_vAlign};
    // The words are views into `label.text`, so the text must not change during this loop. Each
    // piece is drawn with its shadow before the next, so a later shadow can fall on an earlier
    // piece.
    for (const RichTextPiece& piece : layOutRichText(label.text, style)) {
        const Vec2 at = label.position() + piece.offset;
        if (piece.iconFrame) {
            // Icons get a default style, so the label's colour does not tint them.
            drawShadowed(canvas, label.iconSprite, *piece.iconFrame, at, {}, shadow);
        } else {
            drawShadowed(canvas, piece.word, at,
                         {.font = label.t_font, .color = piece.color.value_or(label.t_color)}, shadow);
        }
    }
}

}  // namespace

const ObjectType gui_labelSpecial::type = defineType<gui_labelSpecial>("gui_labelSpecial", &par_gui::type);

void gui_labelSpecial::onCreate(Game& game) {
    // The base comes first, so that the values set below stand.
    gui_label::onCreate(game);
    text = "temporal text";
    t_hAlign = HAlign::left;
}

void gui_labelSpecial::onDrawGui(Game& game) {
    drawRichText(game.canvas, *this, *this);
}

void GUI_labelSpecial_drawText(Game& game, const gui_labelSpecial& label) {
    // The zero replaces the label's own sideways offset, and `shadowOffset` its downward one.
    drawRichText(game.canvas, label,
                 {label.shadow, label.shadowColor, label.shadowAlpha, 0, label.shadowOffset});
}

void GUI_labelSpecial_setBasicStyle(Game& game, gui_labelSpecial& label) {
    label.t_font = game.globals.font_fontDefault;
    label.t_color = colors::white;
    label.t_maxW = 999;
    label.t_vSpace = 0;
    label.t_hAlign = HAlign::centre;
    label.t_vAlign = VAlign::middle;
    label.iconSprite = &spr_block;
    label.shadow = true;
    label.shadowColor = colors::black;
    label.shadowAlpha = 1;
    label.shadowOffset = 1;
}

}  // namespace omb
