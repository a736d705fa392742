// Modal popups. `game_popupOn` is set exactly while one is open. A new popup removes an open message; a
// question stays.
#pragma once

#include "ui/button.h"

namespace omb {

/// A frame with a text in it. It takes the gamepad focus, and gives it back when it closes.
struct Popup : gui_label {
    const Sprite* spr = &spr_popupInfo;
    int sprImageIndex = 0;
    double sprXscale = 1;
    double sprYscale = 1;
    double sprOpacity = 1;
    Handle<gui_button> padPre_objPadSel;

    void onCreate(Game& game) override;
    void onDestroy(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;

protected:
    /// Along the bottom of the frame. The first one takes the focus.
    gui_button& addButton(Game& game, const Sprite* picture, double left, std::string caption,
                          Color captionShadow);

private:
    std::vector<Handle<gui_button>> buttons_;
};

/// A message. With its Ok button hidden it is a wait notice, which only its creator closes, by destroying it.
struct gui_popup : Popup {
    static const ObjectType type;

    const Sprite* sprBtn = &spr_btn_ok;
    Handle<gui_button> btn_close;

    void onCreate(Game& game) override;
    void onStep(Game& game) override;
};

/// A question. It closes, and then hands the identifier of the answer to `Callbacks::popupAnswer`.
struct gui_popupYesNo : Popup {
    static const ObjectType type;

    const Sprite* sprBtn_yes = &spr_btn_yes;
    const Sprite* sprBtn_no = &spr_btn_no;
    double sideMargin = 40;
    std::string callbackId_yes;
    std::string callbackId_no;
    Handle<gui_button> btn_yes;
    Handle<gui_button> btn_no;

    void onCreate(Game& game) override;
    void onStep(Game& game) override;
};

/// All of these wrap the text.
gui_popup& openMessageWithText(Game& game, std::string_view text);
gui_popup& openMessage(Game& game, std::string_view textKey);
gui_popup& openError(Game& game, std::string_view textKey);
gui_popupYesNo& openQuestion(Game& game, std::string_view textKey, std::string_view yesAnswer);

}  // namespace omb
