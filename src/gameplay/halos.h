// The light that a level lays over its torches and its lava. It is drawn also during a pause, but moves only
// while the level runs.
#pragma once

#include "engine/instance.h"

namespace omb {

/// Breathes.
struct par_halo : Instance {
    static const ObjectType type;

    double t = 0;
    double amp = 0.3;
    double freq = 1;

    void onDraw(Game& game) override;
};

/// Stands on the top edge of the row `yy`, and rises and falls.
struct par_haloLava : Instance {
    static const ObjectType type;

    double t = 0;
    double amp = 0.5;
    double freq = 0.25;
    double yy = 0;

    void onCreate(Game& game) override;
    void onDraw(Game& game) override;
    void describe(Description& description) const override;
};

extern const ObjectType haloTorch;
extern const ObjectType haloLava;
extern const ObjectType haloLavaRight;
extern const ObjectType haloLavaLeft;

}  // namespace omb
