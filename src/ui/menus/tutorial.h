#pragma once

#include "ui/controller.h"
#include "ui/effects.h"

namespace omb {

/// Seven pages of pictures, each shown for at least a second. Its play button ends the very first run.
struct con_tutorial : Controller {
    static const ObjectType type;

    int tutoPage = 0;
    int tutoPageMax = 6;
    Handle<gui_button> prev_button;
    Handle<gui_button> next_button;
    Handle<gui_fxHaloPulse> next_fx;
    Handle<gui_button> playButton;
    Handle<gui_gfx> pages;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
};

}  // namespace omb
