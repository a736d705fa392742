#pragma once

#include "shop/stall.h"

namespace omb {

/// The two miners share one spot and the three main buttons another; one of each is visible.
struct ExchangePanel {
    Handle<gui_gfx> picture;
    Handle<gui_label> gemsAmount;
    Handle<gui_gfx> charIdle;
    Handle<gui_gfx> charWorking;
    Handle<gui_button> buttonBuy;
    Handle<gui_button> buttonGet;
    Handle<gui_button> buttonTime;
    Handle<gui_button> buttonInfo;
};

/// The gem exchange.
struct con_extract : Stall {
    static const ObjectType type;

    std::vector<ExchangePanel> panelList;

    void create(Game& game) override;
    void step(Game& game) override;
};

}  // namespace omb
