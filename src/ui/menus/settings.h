#pragma once

#include "ui/controller.h"

namespace omb {

/// The language and the control layout, which are saved, and the sound switch, which is not.
struct con_settings : Controller {
    static const ObjectType type;

    Handle<gui_button> audioOn;
    Handle<gui_button> audioOff;
    Handle<gui_button> btnControlNormal;
    Handle<gui_button> btnControlInverted;
    Handle<gui_gfx> miniCheck;

    void create(Game& game) override;
    void step(Game& game) override;
};

}  // namespace omb
