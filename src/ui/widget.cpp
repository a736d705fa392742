/*
 * Holds what widgets share: the test for whether they take input, showing, hiding and destroying
 * them by list, and drawing with a shadow.
 */
#include "ui/widget.h"

#include "core/game.h"

namespace omb {
namespace {

template <class Style>
void drawTwice(Vec2 position, const Style& style, const Shadow& shadow, auto draw) {
    // The shadow goes first, so that it lies behind. Its alpha replaces the style's own: a text at
    // 0.5 still gets a shadow at 1 if `shadowAlpha` is 1. The other style fields are kept, so the
    // two copies match in shape.
    if (shadow.shadow) {
        Style shaded = style;
        shaded.color = shadow.shadowColor;
        shaded.alpha = shadow.shadowAlpha;
        draw(position + Vec2{shadow.shadowOffsetX, shadow.shadowOffsetY}, shaded);
    }
    draw(position, style);
}

}  // namespace

const ObjectType par_gui::type = defineType<par_gui>("par_gui");

void par_gui::describe(Description& description) const {
    if (!class_.empty()) description.add("class", class_);
}

bool isInteractable(const Game& game, const par_gui& widget) {
    // While a popup is open, only widgets with `popupGUI` pass, which is why popups set it on
    // their buttons.
    return widget.visible && (!game.globals.game_popupOn || widget.popupGUI);
}

void GUI_showHideGUIElementsByList(const WidgetList& list, std::string_view action) {
    for (const Handle<par_gui>& widget : list) {
        // Handles whose widget is gone are skipped.
        if (widget) widget->visible = action != "hide";
    }
}

void GUI_destroyGUIElementsByList(Game& game, WidgetList& list) {
    // Destroys from the last to the first, and drops each handle only after its use.
    for (; !list.empty(); list.pop_back()) game.world.destroy(list.back());
}

void drawShadowed(Canvas& canvas, std::string_view text, Vec2 position, const TextStyle& style,
                  const Shadow& shadow) {
    drawTwice(position, style, shadow, [&](Vec2 at, const TextStyle& look) { canvas.text(text, at, look); });
}

void drawShadowed(Canvas& canvas, const Sprite* sprite, double frame, Vec2 position, const SpriteStyle& style,
                  const Shadow& shadow) {
    drawTwice(position, style, shadow,
              [&](Vec2 at, const SpriteStyle& look) { canvas.sprite(sprite, frame, at, look); });
}

}  // namespace omb
