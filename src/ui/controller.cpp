/*
 * Governs a room from creation to each step, and gives screens shared helpers for adding widgets
 * and for the back key. Creation readies the globals before the screen's own `create`. Each step
 * runs the screen's `step`, then the save retry, and then may open a popup for a save error.
 */
#include "ui/controller.h"

#include "core/screen.h"
#include "core/sound.h"
#include "ui/popup.h"

namespace omb {

void Controller::onCreate(Game& game) {
    Globals& g = game.globals;
    // A room that ended under the popup of a failed save took it away before the player could read it.
    if (g.pendingSaveError.empty()) g.pendingSaveError = std::exchange(g.unreadSaveError, {});
    g.CONTROLLER = *this;
    g.game_popupOn = false;
    padOn = UTIL_isPadConnected(game);
    create(game);
}

void Controller::onStep(Game& game) {
    step(game);
    retryWaitingSavesNowAndThen(game);
    // Shown only now, so that the popup neither ends with a room that is being left nor gives way to another.
    std::string& error = game.globals.pendingSaveError;
    // An error that cannot be shown yet stays in `pendingSaveError` and is tested again on the
    // next step, or by the next room's controller.
    if (!error.empty() && showsSaveErrors() && !game.isLeavingRoom()) {
        // The copy has to be taken before the exchange below, which leaves `error` empty.
        game.globals.unreadSaveError = error;
        game.globals.saveErrorPopup = openError(game, std::exchange(error, {}));
    }
}

void Controller::setUpScreen(Game& game, std::string_view shortName) {
    SCREEN_setup(game);
    // Without a short name, `game_prevRoom` keeps the value that an earlier screen gave it.
    if (!shortName.empty()) game.globals.game_prevRoom = shortName;
    shaderController = game.world.create<uti_shaderController>();
}

gui_button& Controller::addButton(Game& game, const Placement& placement, const Sprite* picture) {
    auto& button = add<gui_button>(game, placement);
    button.setPicture(picture);
    return button;
}

gui_gfx& Controller::addPicture(Game& game, const Placement& placement, const Sprite* picture) {
    auto& widget = add<gui_gfx>(game, placement);
    widget.spr = picture;
    return widget;
}

gui_label& Controller::addLabel(Game& game, const Placement& placement, std::string text) {
    auto& label = add<gui_label>(game, placement);
    label.text = std::move(text);
    return label;
}

gui_button& Controller::addBackButton(Game& game, int buttonDepth) {
    return addButton(game, {"btn_back", {217, 3}, buttonDepth}, &spr_btn_back);
}

par_gui* Controller::find(std::string_view class_) const {
    // The handle of a destroyed widget is empty, so it is tested before the tag is read.
    for (const Handle<par_gui>& widget : guiObjList) {
        if (widget && widget->class_ == class_) return widget.get();
    }
    return nullptr;
}

void easeTo(const Game& game, par_gui& widget, Vec2 designPosition) {
    constexpr double divisor = 8;
    // The margins turn design coordinates into GUI ones: with margins of {10, 0}, a target of {61,
    // 109} becomes {71, 109}.
    MOTION_easing_ini(widget, designPosition + guiMargins(game), divisor, 0);
}

bool isBackKeyPressed(const Game& game) {
    return game.input.pressed(Key::backspace) || game.input.pressed(Key::escape);
}

void goBackOnRequest(Game& game, RoomId room) {
    if (!isBackKeyPressed(game) && !game.input.pressed(PadButton::face2)) return;
    SOUND_playSound(game, Sound::click);
    game.goTo(room);
}

}  // namespace omb
