// Working a screen with a gamepad: one button has the focus, the d-pad moves it and the first face button
// presses it. The focus lives in `CONTROLLER`.
#pragma once

#include "ui/controller.h"

namespace omb {

enum class Direction { down, up, right, left };

inline constexpr std::pair<PadButton, Direction> dPad[] = {{PadButton::down, Direction::down},
                                                           {PadButton::up, Direction::up},
                                                           {PadButton::right, Direction::right},
                                                           {PadButton::left, Direction::left}};

/// The blinking marker: a rim over the area that its scaled sprite covers, the focused button's picture.
struct GUI_selector : Instance {
    static const ObjectType type;

    void onDraw(Game& /*game*/) override {}
    void onDrawGui(Game& game) override;
};

/// Gives the focus to a button. Nothing happens without a button or without a gamepad.
void GUI_padGUI_set(Game& game, Handle<gui_button> element);
/// Lets the gamepad reach every button there is, and starts it on this one.
void focusAmongAllButtons(Game& game, Handle<gui_button> element);

/// A frame of the gamepad, once a screen has given it the focus. The marker hides while the focused button
/// is hidden or out of the room, and the d-pad then waits for the screen to give the focus anew. Under a
/// popup only the popup's buttons are reached and pressed.
void GUI_padGUI_update(Game& game, const ButtonList& list);
/// The same, but the gamepad leaves the buttons alone while it paints.
void GUI_padGUI_update_editor(Game& game, const ButtonList& list);

/// The step of a screen of buttons: the back keys lead to `backRoom`, the gamepad takes its frame, and then
/// the buttons that were pressed run their actions.
template <class Screen, std::size_t count>
void stepMenu(Game& game, Screen& screen, RoomId backRoom, const Action<Screen> (&actions)[count]) {
    goBackOnRequest(game, backRoom);
    GUI_padGUI_update(game, screen.padList);
    runActions(game, screen, screen.guiObjList, actions);
}

/// Moves the focus to the nearest button that way, preferring one in line with it. False when there is none.
bool GUI_padGUI_locateNext(Game& game, Direction direction, const ButtonList& list);
/// The same, but left and right also reach the drag lists among the widgets.
bool GUI_padGUI_locateNext_new(Game& game, Direction direction, const WidgetList& list);

ButtonList GUI_padGUI_getAllButtonInstances(const Game& game);
void GUI_padGUI_selectorSet(GUI_selector& marker, Rect area);

}  // namespace omb
