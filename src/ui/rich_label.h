#pragma once

#include "assets/pictures.h"
#include "ui/label.h"

namespace omb {

/// A label that wraps its text, and follows the marks of ui/rich_text.h. It keeps nothing between draws.
struct gui_labelSpecial : gui_label {
    static const ObjectType type;

    double t_maxW = 200;
    double t_vSpace = 0;
    const Sprite* iconSprite = &spr_placeholder;
    /// How far below the text `GUI_labelSpecial_drawText` puts the shadow.
    double shadowOffset = 1;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// Draws the label with its shadow straight below it.
void GUI_labelSpecial_drawText(Game& game, const gui_labelSpecial& label);
/// White over a black shadow, centred both ways, and too wide to wrap.
void GUI_labelSpecial_setBasicStyle(Game& game, gui_labelSpecial& label);

}  // namespace omb
