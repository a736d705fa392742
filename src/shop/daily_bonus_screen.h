#pragma once

#include "ui/controller.h"

namespace omb {

/// The fifteen gifts, with today's marked. A second after the claim it goes on to the main menu; the only
/// other way out is to quit.
struct con_dailyBonus : Controller {
    static const ObjectType type;

    bool isClaimed = false;
    Handle<gui_button> giftMarker;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onDraw(Game& game) override;
};

}  // namespace omb
