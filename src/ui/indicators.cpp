/*
 * Draws a progress bar, a row of tokens and a row of tabs from fields that their owner sets. The
 * tabs also react to the pointer: a release selects a tab, and `state` and `justClicked` carry the
 * result to the owner.
 */
#include "ui/indicators.h"

#include "core/game.h"
#include "core/sound.h"
#include "ui/pointer.h"

namespace omb {

const ObjectType gui_progressBar::type = defineType<gui_progressBar>("gui_progressBar", &par_gui::type);
const ObjectType gui_tokenCounter::type = defineType<gui_tokenCounter>("gui_tokenCounter", &par_gui::type);
const ObjectType gui_tabsAdv::type = defineType<gui_tabsAdv>("gui_tabsAdv", &par_gui::type);

void gui_progressBar::onCreate(Game& game) {
    spr = &spr_block;
    t_font = game.globals.font_fontDefault;
}

void gui_progressBar::onDrawGui(Game& game) {
    game.canvas.sprite(sprBack, 0, position(), {.color = barBackground});
    // The clamp keeps the bar inside its full width: a value of 40 gives a scale of 0.4, and 130
    // gives 1.
    game.canvas.sprite(spr, 0, position() + Vec2{barOffsetX, barOffsetY},
                       {.scale = {std::clamp(value / 100, 0.0, 1.0), 1}, .color = barColor});
    game.canvas.text(text,
                     position() + Vec2{roundPixel(barW / 2) + t_offsetX, roundPixel(barH / 2) + t_offsetY},
                     {.font = t_font, .color = t_color, .hAlign = t_halign, .vAlign = t_valign});
}

void gui_progressBar::describe(Description& description) const {
    PictureWidget::describe(description);
    description.add("text", text);
}

void gui_tokenCounter::onDrawGui(Game& game) {
    const SpriteStyle style{.color = tokenNum_now == tokenNum_prev ? colors::white : changeColor,
                            .alpha = opacity};
    // A very long row starts far off the screen.
    const int firstShown = std::max(0, roundPixel(-x() / spr->width) - 1);
    for (int token = firstShown; token < tokenNum_max; ++token) {
        drawShadowed(game.canvas, spr, token < tokenNum_now ? 1 : 0, {x() + token * spr->width, y()}, style,
                     *this);
    }
    // Updated only after the drawing, which needs the old count to notice a change.
    tokenNum_prev = tokenNum_now;
}

// The empty list is ruled out first, as `front` below needs an element.
void gui_tabsAdv::onPointerReleased(Game& game) {
    if (sprOffList.empty() || !isInteractable(game, *this) || !GUI_clickLeftReleased_check(game, *this))
        return;
    SOUND_playSound(game, Sound::click);
    const auto tab = static_cast<int>((pointerThroughView(game).x - x()) / sprOffList.front()->width);
    // A release on the far edge would give an index past the end: with four tabs 50 wide, an
    // offset of 200 gives 4, which becomes 3.
    state = std::clamp(tab, 0, static_cast<int>(sprOffList.size()) - 1);
    justClicked = true;
}

void gui_tabsAdv::onDrawGui(Game& game) {
    for (int tab = 0; tab < std::ssize(sprOffList); ++tab) {
        // `at` throws if `sprOnList` has no picture for the selected tab, so the two lists should
        // be equally long.
        game.canvas.sprite((tab == state ? sprOnList : sprOffList).at(tab), 0,
                           {x() + tab * sprOffList.front()->width, y()});
    }
}

void gui_tabsAdv::describe(Description& description) const {
    par_gui::describe(description);
    description.add("state", state);
}

}  // namespace omb
