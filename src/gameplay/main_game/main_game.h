#pragma once

#include "gameplay/level_run.h"
#include "shop/reward_button.h"

namespace omb {

/// The game room: a level under its counters, its pause menu and its panels.
struct con_mainGame : LevelRun {
    static const ObjectType type;

    WidgetList pauseObjList;
    WidgetList finishObjList;
    WidgetList voteObjList;

    Handle<gui_gfx> pauseBackground;
    Handle<gui_button> pauseBack;
    Handle<gui_gfx> pauseLabel;
    /// Only in a shared level or a test play. The level-complete panel borrows it.
    Handle<gui_button> pauseVoteBtn;

    /// The level-complete panel's first button, and the two ends of its count-up.
    Handle<gui_button> okBtn;
    Handle<gui_label> lb_c_current;
    Handle<gui_label> lb_c_total;
    RewardButton reward;

    Handle<gui_button> voteYesBtn;
    Handle<gui_button> voteNoBtn;
    Handle<gui_label> voteThanks;
    Handle<gui_button> voteBackBtn;
    /// In this visit to the room.
    bool voted = false;
    /// The vote on its way. Its answer is not read.
    RequestId voted_http = 0;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onQuit(Game& game) override;
};

}  // namespace omb
