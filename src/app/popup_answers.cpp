/*
 * Maps the identifier of a popup's answer to the function that carries it out, by a search through
 * a small table.
 */
#include "app/popup_answers.h"

#include "editor/touch_editor.h"
#include "online/account_link.h"
#include "ui/menus/main_menu.h"

namespace omb {
namespace {

struct Answer {
    std::string_view identifier;
    void (*run)(Game&);
};

constexpr Answer answers[] = {
    {"rateYes", GUI_callBack_rateYes},
    {"endGameYes", GUI_callBack_endGame},
    {"gameCenter", loginOnRequest},
    {"shareLevel", EDITOR_shareLevel},
};

}  // namespace

void GUI_popupYesNo_callbackManager(Game& game, std::string_view identifier) {
    // The loop does not stop at a match, so identifiers must be unique: two equal rows would both
    // run.
    for (const Answer& answer : answers) {
        if (answer.identifier == identifier) answer.run(game);
    }
}

}  // namespace omb
