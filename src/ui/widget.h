// Widgets are passive. A screen creates one, sets its fields, and polls it by its class tag; the widget draws
// itself over the screen from those fields, with its position as its top-left corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/motion.h"

namespace omb {

/// The parent of every widget.
struct par_gui : Movable {
    static const ObjectType type;

    std::string class_;
    /// Stays interactable while a popup is open.
    bool popupGUI = false;

    void describe(Description& description) const override;
};

using WidgetList = std::vector<Handle<par_gui>>;

/// Visible, and not under a popup.
bool isInteractable(const Game& game, const par_gui& widget);

/// Hides the widgets for the action "hide", and shows them for any other.
void GUI_showHideGUIElementsByList(const WidgetList& list, std::string_view action);
/// Leaves the list empty.
void GUI_destroyGUIElementsByList(Game& game, WidgetList& list);

/// A tinted copy drawn behind a text or a picture.
struct Shadow {
    bool shadow = true;
    Color shadowColor = colors::black;
    double shadowAlpha = 1;
    double shadowOffsetX = 1;
    double shadowOffsetY = 1;
};

void drawShadowed(Canvas& canvas, std::string_view text, Vec2 position, const TextStyle& style,
                  const Shadow& shadow);
void drawShadowed(Canvas& canvas, const Sprite* sprite, double frame, Vec2 position, const SpriteStyle& style,
                  const Shadow& shadow);

}  // namespace omb
