#include "assets/pictures.h"
#include "core/game.h"
#include "core/util.h"
#include "drive/machine.h"
#include "entries.h"
#include "ui/rich_label.h"

namespace omb::fuzz {

// A game that was never started does for drawing a label, and takes a fraction of the time.
void drawRichText(std::string_view input) {
    const unsigned char style = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    if (!input.empty()) input.remove_prefix(1);
    const int width = style % 32;

    Machine machine{Options{installedDirectory(), "android", {}}};
    Game game{machine.platform()};
    for (const Font* font : {&font_default, &font_mini}) {
        auto& label = game.world.create<gui_labelSpecial>({50, 50});
        GUI_labelSpecial_setBasicStyle(game, label);
        label.text = input;
        label.t_font = font;
        label.t_maxW = width * 16;
        label.t_hAlign = static_cast<HAlign>(style / 32 % 3);
        label.t_vAlign = static_cast<VAlign>(style / 96 % 3);
        label.onDrawGui(game);
        GUI_labelSpecial_drawText(game, label);
        // As a popup wraps its text.
        game.canvas.text(UTIL_stringMultilineFormat(input, width), {50, 50}, {.font = font});
    }
}

}  // namespace omb::fuzz
