/*
 * Opens modal messages and questions, moves the gamepad focus onto their buttons, and passes it on
 * when they close. The open functions create the popup and wrap its text; onCreate takes the focus
 * and adds the buttons, onStep polls those buttons, and onDestroy restores what onCreate took. The
 * popups share `game_popupOn` and the controller's `padList`, so both have to be kept right when
 * popups overlap.
 */
#include "ui/popup.h"

#include "core/locale.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr Color greenShadow = rgb(72, 110, 0);
constexpr Color redShadow = rgb(165, 76, 91);
constexpr double textDrop = 10;
constexpr double answerRaise = -2;

template <class T>
T& open(Game& game, std::string_view text) {
    T& popup = game.world.create<T>();
    popup.text = UTIL_stringMultilineFormat(text, game.globals.game_popupMaxCharsPerLine);
    return popup;
}

}  // namespace

const ObjectType gui_popup::type = defineType<gui_popup>("gui_popup", &par_gui::type);
const ObjectType gui_popupYesNo::type = defineType<gui_popupYesNo>("gui_popupYesNo", &par_gui::type);

void Popup::onCreate(Game& game) {
    gui_label::onCreate(game);
    // An earlier message goes first, since its own onDestroy recounts the flag and passes on the
    // focus. Questions are not in this loop, so popups can still lie over one another.
    for (gui_popup& message : game.world.each<gui_popup>()) {
        if (&message != this) game.world.destroy(message);
    }
    game.globals.game_popupOn = true;
    depth = Depth::popup;
    padPre_objPadSel = game.globals.CONTROLLER->objPadSel;
    game.globals.CONTROLLER->padList.clear();
}

gui_button& Popup::addButton(Game& game, const Sprite* picture, double left, std::string caption,
                             Color captionShadow) {
    // The button's top is one and a half of its heights above the frame's bottom: in a frame 200
    // high, a picture 40 high starts at 140 and leaves 20 free below.
    auto& button =
        game.world.create<gui_button>(position() + Vec2{left, spr->height - 1.5 * picture->height});
    button.setPicture(picture);
    button.text = std::move(caption);
    button.t_shadow = true;
    button.t_shadowColor = captionShadow;
    button.depth = Depth::popupButton;
    button.popupGUI = true;

    // Tested before the button joins the list, so the order of the addButton calls decides the
    // focus: in a question it is Yes.
    if (buttons_.empty()) GUI_padGUI_set(game, button);
    buttons_.emplace_back(button);
    game.globals.CONTROLLER->padList.emplace_back(button);
    return button;
}

void Popup::onDestroy(Game& game) {
    game.globals.game_popupOn =
        game.world.each<gui_popup>().count() + game.world.each<gui_popupYesNo>().count() > 0;
    // A popup that lay over this one keeps the focus, and gives back in the end what this one would have.
    bool wasCovered = false;
    // Goes through all widgets with a cast, because Popup has no ObjectType of its own. Say a
    // question opened over button A, and a message over the question stored its Yes button. If the
    // question closes first, the message is handed A instead, and the focus stays where it is
    // until the message closes.
    for (par_gui& widget : game.world.each<par_gui>()) {
        auto* above = dynamic_cast<Popup*>(&widget);
        const auto isGivenBack = [&](const Handle<gui_button>& button) {
            return button.get() == above->padPre_objPadSel.get();
        };
        // The null test has to stay first, as the lambda dereferences `above`.
        if (!above || !above->padPre_objPadSel || !std::ranges::any_of(buttons_, isGivenBack)) continue;
        above->padPre_objPadSel = padPre_objPadSel;
        wasCovered = true;
    }
    for (const Handle<gui_button>& button : buttons_) game.world.destroy(button);
    if (!wasCovered) focusAmongAllButtons(game, padPre_objPadSel);
}

void Popup::onDrawGui(Game& game) {
    game.canvas.sprite(spr, sprImageIndex, position(),
                       {.scale = {sprXscale, sprYscale}, .alpha = sprOpacity});
    // Measured on the unscaled picture: in a frame of 300 by 200 the text is anchored at (150,
    // 110).
    drawText(game.canvas, position() + spr->size() / 2 + Vec2{0, textDrop});
}

void Popup::describe(Description& description) const {
    gui_label::describe(description);
    description.picture = spr;
}

void gui_popup::onCreate(Game& game) {
    Popup::onCreate(game);
    btn_close = addButton(game, sprBtn, (spr->width - sprBtn->width) / 2.0, "Ok", greenShadow);
}

void gui_popup::onStep(Game& game) {
    if (!btn_close->takePress()) return;
    // Pressing Ok on the save error counts as having read it. A message that another popup removes
    // does not pass here, so its error stays unread.
    if (game.globals.saveErrorPopup.get() == this) game.globals.unreadSaveError.clear();
    game.world.destroy(*this);
}

void gui_popupYesNo::onCreate(Game& game) {
    Popup::onCreate(game);
    btn_yes = addButton(game, sprBtn_yes, sideMargin, LOCALE_getStringByCode(game, "Text10"), greenShadow);
    btn_no = addButton(game, sprBtn_no, spr->width - sprBtn_no->width - sideMargin,
                       LOCALE_getStringByCode(game, "Text11"), redShadow);
    btn_yes->t_offsetY = btn_no->t_offsetY = answerRaise;
}

void gui_popupYesNo::onStep(Game& game) {
    // No is asked first, so it wins if both are pressed in one step.
    const bool no = btn_no->takePress();
    if (!no && !btn_yes->takePress()) return;
    game.world.destroy(*this);
    // The identifiers are read after the destroy call, so this counts on the object staying alive
    // until onStep returns.
    game.callbacks.popupAnswer(game, no ? callbackId_no : callbackId_yes);
}

gui_popup& openMessageWithText(Game& game, std::string_view text) {
    return open<gui_popup>(game, text);
}

gui_popup& openMessage(Game& game, std::string_view textKey) {
    return openMessageWithText(game, LOCALE_getStringByCode(game, textKey));
}

gui_popup& openError(Game& game, std::string_view textKey) {
    gui_popup& popup = openMessage(game, textKey);
    popup.spr = &spr_popupError;
    return popup;
}

gui_popupYesNo& openQuestion(Game& game, std::string_view textKey, std::string_view yesAnswer) {
    auto& question = open<gui_popupYesNo>(game, LOCALE_getStringByCode(game, textKey));
    // Only the identifier for Yes is set here; `callbackId_no` is left to the caller.
    question.callbackId_yes = yesAnswer;
    return question;
}

}  // namespace omb
