/*
 * Holds the opening, the upkeep of each frame and the panel buttons for screens built on a stall.
 * openStall must run before tendStall, which dereferences the back button made there.
 */
#include "shop/stall.h"

#include "core/sound.h"
#include "gameplay/bursts.h"
#include "ui/pad_focus.h"
#include "ui/rich_label.h"

namespace omb {
namespace {

constexpr int mainButtonDepth = -20;
constexpr int infoButtonDepth = -25;

}  // namespace

void Stall::openStall(Game& game) {
    setUpScreen(game);
    SOUND_playMusic(game, Sound::shopMusic);
    backButton = addBackButton(game, Depth::backButton);
}

void Stall::tendStall(Game& game, RoomId backRoom) {
    PS_partSys_Control(game);
    goBackOnRequest(game, backRoom);
    GUI_padGUI_update(game, padList);
    if (backButton->takePress()) {
        SOUND_playSound(game, Sound::click);
        game.goTo(backRoom);
    }
}

void Stall::addNoteLabel(Game& game) {
    auto& label = add<gui_labelSpecial>(game, {"", {120, 90}});
    label.text.clear();
    label.t_maxW = 190;
    label.t_hAlign = HAlign::centre;
    label.shadowColor = rgb(0, 12, 21);
    label.visible = false;
}

gui_button& createMainButton(Game& game, Vec2 panel, const Sprite* picture, std::string caption,
                             Vec2 captionOffset) {
    // A panel at {20, 63} gets this button at {20, 106}, and its info button at {67, 50}.
    auto& button = createWidget<gui_button>(game, {"", panel + mainButtonOffset, mainButtonDepth});
    // Going through setPicture gives the button its area at once, so it can be hit before its
    // first draw.
    button.setPicture(picture);
    button.text = std::move(caption);
    // Shifts the caption from the picture's centre; the default offset leaves it centred.
    button.t_offsetX = captionOffset.x;
    button.t_offsetY = captionOffset.y;
    return button;
}

gui_button& createInfoButton(Game& game, Vec2 panel) {
    auto& button = createWidget<gui_button>(game, {"", panel + infoButtonOffset, infoButtonDepth});
    button.setPicture(&spr_btn_info);
    return button;
}

}  // namespace omb
