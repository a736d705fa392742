#pragma once

#include "ui/controller.h"

namespace omb {

/// The built-in levels, a world to a page.
struct con_levelSelection : Controller {
    static const ObjectType type;

    struct LevelButton {
        Handle<gui_button> button;
        int lvl = 0;
        bool isLocked = false;
        /// The mark of a perfect run.
        Handle<gui_gfx> compIcon;
    };

    Handle<gui_gfx> background;
    Handle<gui_gfx> worldLabel;
    Handle<gui_button> btnPrev;
    Handle<gui_button> btnNext;
    std::vector<LevelButton> levels;

    void create(Game& game) override;
    void step(Game& game) override;
};

}  // namespace omb
