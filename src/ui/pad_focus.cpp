/*
 * Keeps the gamepad focus of the current CONTROLLER and draws the marker around it. A screen hands
 * over a button list and a first button; then each frame update turns the face button into a
 * press, the d-pad into a search for the nearest widget, and last refits the marker. The marker's
 * visible flag is shared state: the search refuses to move while it is off, so the flag left by
 * one frame governs the d-pad of the next.
 */
#include "ui/pad_focus.h"

#include "core/sound.h"
#include "ui/drag_list.h"

namespace omb {
namespace {

constexpr double blinkSpeed = 0.25;

/// Along one axis: the pixels `from` to `to` of the marker's picture, and where they are drawn.
struct Slice {
    int from = 0;
    int to = 0;
    double start = 0;
    double length = 0;
};

/// The marker covers the area exactly. Its corners keep their size, and the two pixels between them
/// stretch; an area narrower than two corners takes as much of each as fits.
std::array<Slice, 3> markerSlices(double position, int size, double scale) {
    // For a picture 16 wide at scale 2.5 the length is 40, the corner 7 and the middle 26, drawn
    // from pixels 7 to 9. At scale 0.5 the corner is 4 and the middle 0. The picture must be at
    // least 2 pixels across, or the clamp's upper bound drops below 0.
    const double length = size * scale;
    const int corner = std::clamp(static_cast<int>(length / 2), 0, size / 2 - 1);
    const double middle = length - 2 * corner;
    return {{{0, corner, position, 1.0 * corner},
             {corner, size - corner, position + corner, middle},
             {size - corner, size, position + corner + middle, 1.0 * corner}}};
}

// The comparisons are strict, with y growing downwards, so a widget never lies beyond its own
// centre.
bool liesBeyond(Vec2 point, Vec2 from, Direction direction) {
    switch (direction) {
        case Direction::down: return point.y > from.y;
        case Direction::up: return point.y < from.y;
        case Direction::right: return point.x > from.x;
        case Direction::left: return point.x < from.x;
    }
    return false;
}

/// What the marker covers on a button or a drag list.
Rect focusArea(par_gui& widget) {
    if (const auto* list = widget.as<gui_dragMenu>()) return list->pressArea();
    const Vec2 size = widget.as<gui_button>()->spr->size();
    return {widget.x(), widget.y(), size.x, size.y};
}

Vec2 centreOf(par_gui& widget) {
    const Rect area = focusArea(widget);
    return area.corner() + Vec2{area.width, area.height} / 2;
}

par_gui& focusOf(const Controller& con) {
    // A focused drag list comes first; objPadSel then still holds the last button, and callers
    // make sure that it exists.
    if (con.listPadSel) return *con.listPadSel;
    return *con.objPadSel;
}

/// Of the widgets that can be pressed and that `accept` takes; the first of equals.
template <class T>
T* nearestTo(const Game& game, Vec2 point, const std::vector<Handle<T>>& list, auto accept) {
    T* nearest = nullptr;
    for (const Handle<T>& widget : list) {
        // accept must pass before centreOf is asked, since focusArea can measure only a button or
        // a drag list.
        if (!widget || !isInteractable(game, *widget) || !accept(*widget)) continue;
        if (!nearest || distance(centreOf(*widget), point) < distance(centreOf(*nearest), point))
            nearest = widget.get();
    }
    return nearest;
}

void fitMarker(Controller& con) {
    GUI_padGUI_selectorSet(*con.guiSelector, focusArea(focusOf(con)));
}

void update(Game& game, const ButtonList& list, bool mayPress) {
    Controller& con = *game.globals.CONTROLLER;
    if (!con.padOn) return;
    // Handled before the d-pad, so a press goes to the button focused when the frame began. It
    // does nothing while a drag list has the focus.
    if (mayPress && game.input.pressed(PadButton::face1) && !con.listPadSel && con.objPadSel &&
        isInteractable(game, *con.objPadSel)) {
        con.objPadSel->state = 1;
        SOUND_playSound(game, Sound::focusPress);
    }
    for (const auto& [button, direction] : dPad) {
        if (game.input.pressed(button)) GUI_padGUI_locateNext(game, direction, list);
    }

    // A focus that is hidden, out of the room or gone stays where it is; only its screen gives it anew.
    if (!con.guiSelector || !con.objPadSel) return;
    // Hiding the marker while painting also stops the d-pad and, through GUI_padGUI_update_editor,
    // the press.
    con.guiSelector->visible =
        UTIL_checkVisibility(game, *con.objPadSel) && (!con.padPainting || game.globals.game_popupOn);
    // The marker follows a button that glides into view.
    fitMarker(con);
}

}  // namespace

const ObjectType GUI_selector::type = defineType<GUI_selector>("GUI_selector", nullptr, &spr_selector);

void GUI_selector::onDrawGui(Game& game) {
    const auto columns = markerSlices(x(), sprite()->width, scale().x);
    // Three rows by three columns give nine parts, and the corner parts are not stretched.
    for (const Slice& row : markerSlices(y(), sprite()->height, scale().y)) {
        for (const Slice& column : columns) {
            game.canvas.spritePart(sprite(), frame, {column.from, row.from, column.to, row.to},
                                   {column.start, row.start, column.length, row.length});
        }
    }
}

void GUI_padGUI_set(Game& game, Handle<gui_button> element) {
    if (!element || !UTIL_isPadConnected(game)) return;
    Controller& con = *game.globals.CONTROLLER;
    con.objPadSel = element;
    con.listPadSel = {};
    if (!con.guiSelector) {
        con.guiSelector = game.world.create<GUI_selector>();
        con.guiSelector->setFrameSpeed(blinkSpeed);
        con.guiSelector->depth = Depth::focusMarker;
    }
    fitMarker(con);
    con.padOn = true;
}

void focusAmongAllButtons(Game& game, Handle<gui_button> element) {
    Controller& con = *game.globals.CONTROLLER;
    con.padList = GUI_padGUI_getAllButtonInstances(game);
    // Set here as well because GUI_padGUI_set returns early when no gamepad is connected.
    con.objPadSel = element;
    GUI_padGUI_set(game, element);
}

void GUI_padGUI_update(Game& game, const ButtonList& list) {
    update(game, list, true);
}

void GUI_padGUI_update_editor(Game& game, const ButtonList& list) {
    const Controller& con = *game.globals.CONTROLLER;
    update(game, list, con.guiSelector && con.guiSelector->visible);
}

bool GUI_padGUI_locateNext(Game& game, Direction direction, const ButtonList& list) {
    return GUI_padGUI_locateNext_new(game, direction, {list.begin(), list.end()});
}

bool GUI_padGUI_locateNext_new(Game& game, Direction direction, const WidgetList& list) {
    Controller& con = *game.globals.CONTROLLER;
    if (!con.objPadSel || !con.guiSelector || !con.guiSelector->visible) return false;
    par_gui& focus = focusOf(con);
    const bool vertical = direction == Direction::up || direction == Direction::down;
    const auto isThatWay = [&](par_gui& widget) {
        const bool takesFocus = widget.isA(gui_button::type) || (!vertical && widget.isA(gui_dragMenu::type));
        return takesFocus && liesBeyond(centreOf(widget), centreOf(focus), direction);
    };
    const auto isInLine = [&](par_gui& widget) {
        // In line means an equal left edge for up and down, or an equal top edge for left and
        // right; centres are not compared. In the play menu the button at 73, 110 is in line below
        // the one at 73, 87.
        return isThatWay(widget) && (vertical ? widget.x() == focus.x() : widget.y() == focus.y());
    };

    // A widget in line wins even when another one that way is nearer.
    par_gui* next = nearestTo(game, centreOf(focus), list, isInLine);
    if (!next) next = nearestTo(game, centreOf(focus), list, isThatWay);
    if (!next) return false;
    // For a button this clears the list focus; for a list, objPadSel keeps its button, which the
    // guard at the top still needs.
    con.listPadSel = next->as<gui_dragMenu>();
    if (!con.listPadSel) con.objPadSel = next->as<gui_button>();
    fitMarker(con);
    SOUND_playSound(game, Sound::click);
    return true;
}

ButtonList GUI_padGUI_getAllButtonInstances(const Game& game) {
    ButtonList buttons;
    // Hidden buttons are listed too; nearestTo leaves out what cannot be pressed at the time of
    // the search.
    for (gui_button& button : game.world.each<gui_button>()) buttons.emplace_back(button);
    return buttons;
}

void GUI_padGUI_selectorSet(GUI_selector& marker, Rect area) {
    marker.moveTo(area.corner());
    // An area 48 wide over a picture 16 wide gives scale 3, which markerSlices turns back into 48.
    marker.setScale({area.width / marker.sprite()->width, area.height / marker.sprite()->height});
}

}  // namespace omb
