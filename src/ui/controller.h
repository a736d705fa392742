#pragma once

#include "core/shader_passes.h"
#include "core/util.h"
#include "ui/button.h"

namespace omb {

struct GUI_selector;
struct gui_dragMenu;

using ButtonList = std::vector<Handle<gui_button>>;

/// A widget's class tag, its position in the design area, and its depth.
struct Placement {
    std::string_view class_;
    Vec2 position;
    int depth = Depth::widget;
};

/// Creates a widget that is in no list.
template <class T>
T& createWidget(Game& game, const Placement& placement) {
    T& widget = UTIL_instanceCreateGui<T>(game, placement.position);
    widget.class_ = placement.class_;
    widget.depth = placement.depth;
    return widget;
}

/// The one instance that runs a room. By the time `create` runs it is `CONTROLLER`, no popup is open and
/// `padOn` is set.
struct Controller : Instance {
    /// The screen's widgets, in creation order.
    WidgetList guiObjList;
    Handle<uti_shaderController> shaderController;

    /// Whether a gamepad drives the screen, the buttons that it can reach, the focused one and the marker
    /// over that.
    bool padOn = false;
    ButtonList padList;
    Handle<gui_button> objPadSel;
    Handle<GUI_selector> guiSelector;
    /// A drag list that has taken the focus from `objPadSel`.
    Handle<gui_dragMenu> listPadSel;
    /// The gamepad is painting in the editor, and leaves the buttons alone.
    bool padPainting = false;

    virtual void create(Game& game) = 0;
    virtual void step(Game& /*game*/) {}
    /// A room that the game only passes through leaves a save error for the next screen to show.
    virtual bool showsSaveErrors() const { return true; }

    void onCreate(Game& game) final;
    void onStep(Game& game) final;

    /// How most screens start: `SCREEN_setup` and the shader holder. A short name is recorded in
    /// `game_prevRoom`.
    void setUpScreen(Game& game, std::string_view shortName = {});

    /// These create a widget and append it to `guiObjList`.
    template <class T>
    T& add(Game& game, const Placement& placement) {
        T& widget = createWidget<T>(game, placement);
        guiObjList.emplace_back(widget);
        return widget;
    }
    gui_button& addButton(Game& game, const Placement& placement, const Sprite* picture);
    gui_gfx& addPicture(Game& game, const Placement& placement, const Sprite* picture);
    gui_label& addLabel(Game& game, const Placement& placement, std::string text);
    /// "btn_back", in the top right corner.
    gui_button& addBackButton(Game& game, int buttonDepth = Depth::widget);

    /// The first widget of `guiObjList` with that class tag, or null.
    par_gui* find(std::string_view class_) const;
};

/// Sets a widget gliding to a position in the design area; `MOTION_easing_update` moves it.
void easeTo(const Game& game, par_gui& widget, Vec2 designPosition);

/// Backspace or Escape.
bool isBackKeyPressed(const Game& game);
/// On a back key or the gamepad's second face button: the click sound, and that room.
void goBackOnRequest(Game& game, RoomId room);

/// What the button with a class tag does.
template <class Screen>
struct Action {
    std::string_view class_;
    void (*run)(Game&, Screen&);
};

/// The action of a button that only leads somewhere.
template <const RoomId& room>
inline constexpr auto leadTo = [](Game& game, auto& /*screen*/) { game.goTo(room); };

/// Takes the press of each button of the list that has an action, in the list's order, and runs the action.
template <class Screen, std::size_t count>
void runActions(Game& game, Screen& screen, const WidgetList& list, const Action<Screen> (&actions)[count]) {
    // By index, because an action may change the list.
    for (std::size_t index = 0; index < list.size(); ++index) {  // NOLINT(modernize-loop-convert)
        auto* button = list[index] ? list[index]->as<gui_button>() : nullptr;
        if (!button || button->state != 1) continue;
        for (const Action<Screen>& action : actions) {
            if (action.class_ == button->class_ && button->takePress()) action.run(game, screen);
        }
    }
}

}  // namespace omb
