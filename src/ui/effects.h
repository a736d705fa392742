// The widgets that shine.
#pragma once

#include "engine/particles.h"
#include "ui/widget.h"

namespace omb {

/// Its sprite, added to the screen, swelling from nothing to a little over full size and back.
struct gui_fxHaloPulse : par_gui {
    static const ObjectType type;

    /// The phase, in radians.
    double t = 0;
    double amp = 0.1;
    double stepT = 0.1;

    void onStep(Game& game) override;
    void onDraw(Game& /*game*/) override {}
    void onDrawGui(Game& game) override;
};

/// Draws particle systems over the screen, and removes itself when they are spent.
struct gui_particlesFx : par_gui {
    static const ObjectType type;

    std::vector<ParticleSystemId> psList;

    void onDrawGui(Game& game) override;
};

/// Has a new `gui_particlesFx` draw the system, in place of the engine.
void showOverScreen(Game& game, ParticleSystemId system);

}  // namespace omb
