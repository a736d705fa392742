// The two rooms that show an advert. Both start the account link, and lead to the daily bonus if one is due
// and otherwise to the main menu.
#pragma once

#include "ui/controller.h"

namespace omb {

struct AdvertRoom : Controller {
    /// Hidden at first; the back keys skip all the same.
    Handle<gui_button> skipButton;

    bool showsSaveErrors() const override { return false; }
};

/// The house interstitial, on the way in. Without a network or an address the game passes straight through.
struct con_interstitial : AdvertRoom {
    static const ObjectType type;

    void create(Game& game) override;
    void step(Game& game) override;
    /// For a developer who sets the alarm: brings the skip button out, clear of the corner.
    void onAlarm(Game& game, int alarm) override;
};

/// The break room: it shows one video, and is left once the service is ready for the next.
struct con_bannerExternal : AdvertRoom {
    static const ObjectType type;

    bool videoShot = false;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
};

}  // namespace omb
