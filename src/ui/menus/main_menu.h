#pragma once

#include "shop/reward_button.h"
#include "ui/controller.h"

namespace omb {

struct con_mainMenu : Controller {
    static const ObjectType type;

    Handle<gui_gfx> title;
    Handle<gui_button> rateButton;
    RewardButton reward;

    void create(Game& game) override;
    void step(Game& game) override;
};

/// The yes of the rating question: two gems, and the rating page in place of the button.
void GUI_callBack_rateYes(Game& game);
/// The yes of the quit question.
void GUI_callBack_endGame(Game& game);

}  // namespace omb
